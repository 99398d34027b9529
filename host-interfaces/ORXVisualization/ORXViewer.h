// Viewers: a window's view of the scene through its main viewpoint.
#pragma once

#include "ORXVisualization/ORXRep.h"
#include "ORXVisualization/ORXViewpoint.h"

#include <functional>
#include <map>
#include <vector>

class ORX3DLightSourceRep;
class ORXICamInfinitEnvironment;
class ORXViewer;

class ORX_HOST_API ORXSupport {
public:
  float GetRatioWH() const { return _height > 0 ? _width / _height : 1.0f; }
  void SetSize(float width, float height) {
    _width = width;
    _height = height;
  }
  // The sectioning of the view: the number of clipping planes (0: none), their points and their
  // normals (three floats per plane, valid until the planes change) and the clipping mode. What
  // lies on the side a normal points to is cut away.
  int IsClipped(const float*& pPoints, const float*& pNormals, int& mode) const;
  // The view is cut by these planes, which replace those it had; count 0 cuts nothing.
  void SetClippingPlanes(int count, const float* pPoints, const float* pNormals, int mode);
  // How many times the planes were set, a removal from a view cut by nothing included.
  int GetClippingChanges() const { return _clippingChanges; }

private:
  float _width = 800, _height = 600;
  std::vector<float> _clippingPoints, _clippingNormals;
  int _clippingMode = 0;
  int _clippingChanges = 0;
};

// What draws a viewer's scene: it renders with the viewer's rendering environment.
class ORX_HOST_API ORXVizViewer {
public:
  explicit ORXVizViewer(ORXViewer& viewer) : _viewer(viewer) {}
  // The environment the viewer renders with (the viewer holds a reference); null removes it.
  void SetInfiniteEnvironment(ORXICamInfinitEnvironment* pEnvironment);

private:
  ORXViewer& _viewer;
};

// What a pick found: the path to the picked rep and the point hit, in world coordinates.
class ORX_HOST_API ORXPickPath {
public:
  explicit ORXPickPath(const ORXMathPoint& point) : _point(point) {}
  void GetGlobalIntersectionPoint(ORXMathPoint& point) const { point = _point; }

private:
  ORXMathPoint _point;
};

class ORX_HOST_API ORXPickPathList {
public:
  void GetPickPathRange(ORXPickPath** ppFirst, int& count);
  void Add(const ORXPickPath& path) { _paths.push_back(path); }
  void Clear() { _paths.clear(); }

private:
  std::vector<ORXPickPath> _paths;
};

class ORX_HOST_API ORXViewer : public ORXImplements<ORXViewer, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXViewer", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;
  static constexpr const char* VIEWER_DESTROYED = "VIEWER_DESTROYED";

  ORXViewer();

  ORX3DViewpoint& GetMain3DViewpoint() { return *_spViewpoint3D; }
  ORXViewpoint& GetMainViewpoint() { return *_spViewpoint3D; }
  ORX2DViewpoint& GetMain2DViewpoint() { return *_spViewpoint2D; }
  void GetGraphicSize(float& width, float& height) const;
  void SetGraphicSize(float width, float height);
  ORXSupport& GetSupport() { return _support; }
  float GetMMInSupportUnit() const { return _mmInSupportUnit; }
  ORXCallbackManager* GetCallbackManager() { return _spManager.get(); }

  // Casts a ray from the pixel (x, y) through the main viewpoint into the scene's pickable
  // geometry and lists what it hits, nearest first.
  void Pick(int style, float x, float y, float windowWidth, float windowHeight,
            ORXPickPathList& list, void* pRepPath, float* pValues, int a, int b, int c, int d);

  // The scene this viewer shows (reps owned by the host's visualization).
  void AddRep(ORXRep* pRep);
  void RemoveRep(ORXRep* pRep);
  const std::vector<ORXRep*>& GetReps() const { return _reps; }

  // What a ray from a point along a direction hits first in the scene, as a distance.
  using Picker = std::function<bool(const ORXMathPoint& start, const ORXMathDirection& direction,
                                    double& distance)>;
  void SetPicker(Picker picker) { _picker = std::move(picker); }

  // The rendering environment answered as ORXICamInfinitEnvironment; null removes it.
  void SetEnvironment(ORXICamInfinitEnvironment* pEnvironment);
  HRESULT QueryInterface(const ORXIID& iid, void** ppv) override;
  // What draws the scene; null for a viewer made while none could be (see SetVizViewersMade).
  ORXVizViewer* GetVizViewer() { return _hasVizViewer ? &_vizViewer : nullptr; }
  // Whether the viewers made from now on have a viz viewer (the default, again at the host's
  // reset).
  static void SetVizViewersMade(bool made);

  // View modes by mode value, each in a state (0 until set).
  int ViewMode(int mode) const;
  void SetViewMode(int mode, int state);
  // Background colour, components from 0 to 1; the last argument is kept as given.
  void GetBackgroundColor(float& red, float& green, float& blue) const;
  void SetBackgroundColor(float red, float green, float blue, int option);
  int GetBackgroundOption() const { return _backgroundOption; }
  // The light that lights everything alike, as a colour (components from 0 to 1).
  void GetGlobalAmbientLight(float& red, float& green, float& blue) const;
  void SetGlobalAmbientLight(float red, float green, float blue);
  // The viewer's two light sources (null where there is none), owned by the viewer.
  void GetLightSourceReps(ORX3DLightSourceRep*& pFirst, ORX3DLightSourceRep*& pSecond) const;
  // The viewer takes these (null: none) and destroys those it had.
  void SetLightSourceReps(ORX3DLightSourceRep* pFirst, ORX3DLightSourceRep* pSecond);

protected:
  ~ORXViewer() override;

private:
  ORXSp<ORX3DViewpoint> _spViewpoint3D;
  ORXSp<ORX2DViewpoint> _spViewpoint2D;
  ORXSp<ORXCallbackManager> _spManager;
  ORXSp<ORXICamInfinitEnvironment> _spEnvironment;
  ORXSupport _support;
  float _width = 800, _height = 600;
  float _mmInSupportUnit = 0.25f;
  std::vector<ORXRep*> _reps;
  Picker _picker;
  ORXVizViewer _vizViewer{*this};
  bool _hasVizViewer;
  std::map<int, int> _viewModes;
  float _background[3] = {0.2f, 0.2f, 0.4f};
  int _backgroundOption = 0;
  float _ambientLight[3] = {0.3f, 0.3f, 0.3f};
  ORX3DLightSourceRep* _pLights[2] = {nullptr, nullptr};
};
