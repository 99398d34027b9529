// Viewers: a window's view of the scene through its main viewpoint.
#pragma once

#include "ORXVisualization/ORXRep.h"
#include "ORXVisualization/ORXViewpoint.h"

#include <functional>
#include <vector>

class ORXICamInfinitEnvironment;

class ORX_HOST_API ORXSupport {
public:
  float GetRatioWH() const { return _height > 0 ? _width / _height : 1.0f; }
  bool IsClipped() const { return false; }
  void SetSize(float width, float height) {
    _width = width;
    _height = height;
  }

private:
  float _width = 800, _height = 600;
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
};
