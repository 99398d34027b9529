// The visualization manager: what each viewpoint shows. A viewer's viewpoints show that viewer's
// scene; a viewpoint duplicated from another takes the other's view and shows the other's scene,
// with its highlighted (HSO) and preselected (PSO) objects, until it is detached from each.
#pragma once

#include "ORXVisualization/ORXViewpoint.h"

#include <vector>

class ORX_HOST_API ORXVisManager {
public:
  // The application's visualization manager, or null when the host gives none.
  static ORXVisManager* GetVisManager();

  // The destination takes the source's view (a 3D viewpoint its placement, projection, angle,
  // zoom, aperture, focus and clipping) and shows what the source shows.
  void DuplicateViewpoint(ORXViewpoint* pSource, ORXViewpoint* pDestination);
  // The viewpoint no longer shows the highlighted, the preselected objects, the scene it was
  // given (the option is kept as given).
  void DetachHSOFrom(ORXViewpoint* pViewpoint);
  void DetachPSOFrom(ORXViewpoint* pViewpoint);
  void DetachFrom(ORXViewpoint* pViewpoint, int option);
  // The viewpoint shows the object at the end of the path through the interfaces listed (held
  // until detached); the command and the options are kept as given.
  void AttachTo(ORXBaseUnknown* pPath, ORXViewpoint* pViewpoint,
                const std::vector<ORXIID>& interfaces, ORXBaseUnknown* pCommand = nullptr,
                int option1 = 0, int option2 = 0, int option3 = 0, int option4 = 0,
                int option5 = 0);
  // The viewpoint no longer shows that path.
  void DetachFrom(ORXBaseUnknown* pPath, ORXViewpoint* pViewpoint,
                  const std::vector<ORXIID>& interfaces, int option);
  // How many paths are attached to the viewpoint, and which (no reference added).
  std::size_t CountAttachedPaths(ORXViewpoint* pViewpoint) const;
  std::vector<ORXBaseUnknown*> GetAttachedPaths(ORXViewpoint* pViewpoint) const;

  // The viewpoint whose scene the viewpoint shows besides its viewer's, or null.
  ORXViewpoint* GetSceneSource(ORXViewpoint* pViewpoint) const;
  // Viewpoints still attached in some way (scene, HSO or PSO); each is held until detached.
  std::size_t CountAttached() const { return _attached.size(); }
  // Fault injection: GetVisManager answers null until given again.
  static void SetAvailable(bool available);
  // Nothing attached, and the manager given.
  static void Reset();

private:
  static ORXVisManager& Instance();
  struct Attachment {
    ORXSp<ORXViewpoint> spViewpoint;
    ORXSp<ORXViewpoint> spSource; // null once detached from the scene
    bool hso = true, pso = true;
  };
  Attachment* Find(ORXViewpoint* pViewpoint);
  void DropDetached();

  std::vector<Attachment> _attached;
  struct PathAttachment {
    ORXSp<ORXBaseUnknown> spPath;
    ORXSp<ORXViewpoint> spViewpoint;
  };
  std::vector<PathAttachment> _paths;
};
