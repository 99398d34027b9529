// Viewpoints: how a viewer looks at the scene. Changes are grouped between BeginUpdate and
// EndUpdate; the viewpoint's events go through its callback manager.
#pragma once

#include "ORXEvents/ORXCallbackManager.h"
#include "ORXMath/ORXMath.h"

class ORX_HOST_API ORXViewpoint : public ORXImplements<ORXViewpoint, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXViewpoint", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;
  static constexpr const char* VIEWPOINT_MODIFIED = "VIEWPOINT_MODIFIED";
  static constexpr const char* VIEWPOINT_ANIMATION_STARTED = "VIEWPOINT_ANIMATION_STARTED";
  static constexpr const char* VIEWPOINT_ANIMATION_STOPED = "VIEWPOINT_ANIMATION_STOPED";

  ORXViewpoint();
  ORXCallbackManager* GetCallbackManager() { return _spManager.get(); }
  void BeginUpdate();
  // Ends a group. The outermost end announces the group's changes with VIEWPOINT_MODIFIED: at
  // once with a non-zero argument; with 0, as the viewer's next redraw does, on the host's next
  // turn (once the request under way has returned), so that whoever subscribes in the same
  // request hears it.
  void EndUpdate(int notify);
  int GetUpdateDepth() const { return _updateDepth; }

protected:
  ~ORXViewpoint() override;
  // A change outside any group is sent at once.
  void Changed();

private:
  ORXSp<ORXCallbackManager> _spManager;
  void DeliverPosted();

  int _updateDepth = 0;
  bool _pending = false;
  bool _posted = false; // an announcement waits for the host's next turn
};

class ORX_HOST_API ORX3DViewpoint : public ORXImplements<ORX3DViewpoint, ORXViewpoint> {
public:
  static constexpr ORXClassInfo Info{"ORX3DViewpoint", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXViewpoint;
  // Projection types of a viewpoint (the other way round from a camera's).
  static constexpr int CONIC = 1;
  static constexpr int CYLINDRIC = 0;

  ORX3DViewpoint() = default;

  ORXMathPointf GetOrigin() const { return _origin; }
  void SetOrigin(const ORXMathPointf& origin);
  void GetTarget(ORXMathPointf& target) const;
  ORXMathDirectionf GetSightDirection() const { return _sight; }
  ORXMathDirectionf GetUpDirection() const { return _up; }
  ORXMathDirectionf GetRightDirection() const;
  // Sight and up; the up direction is made orthogonal to the sight.
  void SetSightDirection(const ORXMathDirectionf& sight, const ORXMathDirectionf& up);
  float GetFocus() const { return _focus; }
  void SetFocus(float focus);
  int GetProjectionType() const { return _projection; }
  void SetProjectionType(int type);
  // Half angle, degrees.
  float GetAngle() const { return _angle; }
  void SetAngle(float degrees);
  float GetZoom() const { return _zoom; }
  void SetZoom(float zoom);
  float GetAperture() const { return _aperture; }
  void SetAperture(const float& aperture);
  float GetFocusDistance() const { return _focusDistance; }
  void SetFocusDistance(float distance);
  // 0 automatic, 3 by near and far.
  int GetClippingMode() const { return _clippingMode; }
  void SetClippingMode(int mode);
  void GetClippingValue(float& nearValue, float& farValue) const;
  void SetClippingValue(float nearValue, float farValue);

  // Pixel position of a 3D point in a view of that size; false when it is behind the eye.
  bool ProjectPoint(const ORXMathPointf& point, ORXMathPoint2Df& pixel, float width, float height,
                    float mmInSupportUnit, float ratioWH) const;
  // Ray through a pixel of a view of that size.
  void PixelRay(float x, float y, float width, float height, ORXMathPoint& start,
                ORXMathDirection& direction) const;
  // Animation: the host moves the viewpoint and sends the start and stop events.
  void StartAnimation();
  void StopAnimation();
  // Between the start and the stop of an animation.
  bool IsAnimated() const { return _animated; }

protected:
  ~ORX3DViewpoint() override = default;

private:
  ORXMathPointf _origin{0, -1000, 0};
  ORXMathDirectionf _sight{0, 1, 0};
  ORXMathDirectionf _up{0, 0, 1};
  float _focus = 1000;
  int _projection = CONIC;
  float _angle = 30;
  float _zoom = 1;
  float _aperture = static_cast<float>(ORXMathInfinite);
  float _focusDistance = 1000;
  int _clippingMode = 0;
  float _near = 1, _far = 10000;
  bool _animated = false;
};

class ORX_HOST_API ORX2DViewpoint : public ORXImplements<ORX2DViewpoint, ORXViewpoint> {
public:
  static constexpr ORXClassInfo Info{"ORX2DViewpoint", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXViewpoint;
  ORX2DViewpoint() = default;

protected:
  ~ORX2DViewpoint() override = default;
};
