// The reference host's application frame: the current layout and editor, delayed destructions,
// the visualization of objects in viewers, and the reset between tests.
#pragma once

#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXFrame/ORXCommand.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXHost/ORXHostObject.h"
#include "ORXVisualization/ORXI3DGeoVisu.h"

#include <functional>
#include <vector>

class ORX_HOST_API ORXHostFrame {
public:
  static ORXHostFrame& Get();

  // Current objects; null makes them absent.
  void SetCurrentLayout(ORXFrmLayout* pLayout) { _spLayout = ORXSp(pLayout); }
  ORXFrmLayout* GetCurrentLayout() const { return _spLayout.get(); }
  void SetCurrentEditor(ORXFrmEditor* pEditor) { _spEditor = ORXSp(pEditor); }
  ORXFrmEditor* GetCurrentEditor() const { return _spEditor.get(); }

  // Delayed destructions requested by commands (and deleted auxiliary windows), released by
  // ProcessDelayedDestructions.
  void QueueDelayedDestruction(ORXComponent* pObject);
  std::size_t ProcessDelayedDestructions();

  // Runs one request into the module as a host entry point: a null-handle abort ends the request
  // (already recorded), and delayed destructions follow it, then (after the outermost request)
  // the rebuilds that RebuildShown asked for. False when the request was aborted.
  bool Call(const std::function<void()>& request);

  // An event the host delivers on its next turn: once the outermost request under way has
  // returned (at once when none is), each as a request of its own, in the order posted.
  void Post(std::function<void()> event);
  // Delivers the events posted so far (and those they post); the number delivered.
  std::size_t DeliverPosted();

  // Shows an object in a viewer as the host's visualization does: asks its ORXI3DGeoVisu for
  // its representation (GiveRep) and adds it to the viewer. Returns the rep, or null.
  ORXRep* Show(ORXViewer* pViewer, ORXHostObject* pObject);
  // Rebuilds what is shown in the viewers whose rendering environment this is: each shown
  // object's visualization is told that the host no longer references its rep (the container's
  // members too), the old rep goes, and the visualization gives a new one (GiveRep, which builds
  // it). Inside a request into the module it happens once the outermost request has returned.
  void RebuildShown(ORXICamInfinitEnvironment* pEnvironment);
  // Drops every shown rep: the visualizations (and those of a container's members) are told
  // that the host no longer references their reps, then the reps are destroyed.
  void UnshowAll();

  // Back to an empty frame (no layout, editor, shown objects, interactive objects or pending
  // destructions), and the services, session, undo, application and command counters at their
  // defaults.
  void Reset();

private:
  struct Shown {
    ORXSp<ORXViewer> spViewer;
    ORXSp<ORXHostObject> spObject;
    ORXSp<ORXI3DGeoVisu> spVisu;
    ORXRep* pRep;
  };
  ORXSp<ORXFrmLayout> _spLayout;
  ORXSp<ORXFrmEditor> _spEditor;
  // The visualizations of a shown object (and of a container's members) let its rep go.
  void Unreference(Shown& shown);
  void RebuildPending();

  std::vector<ORXComponent*> _delayed;
  std::vector<std::function<void()>> _posted;
  bool _delivering = false;
  std::vector<Shown> _shown;
  int _calls = 0;                                    // requests into the module under way
  std::vector<ORXICamInfinitEnvironment*> _rebuilds; // compared only, never called
  bool _rebuilding = false;
};

// Live reference-counted components in the process.
ORX_HOST_API long ORXLiveComponentCount();
