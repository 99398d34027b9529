// A light source of a viewer: a directional light of a colour.
#pragma once

#include "ORXVisualization/ORXRep.h"

class ORX_HOST_API ORX3DLightSourceRep : public ORX3DRep {
public:
  // Light travelling along the direction; colour components from 0 to 1.
  static ORX3DLightSourceRep* CreateRep(const ORXMathDirectionf& direction,
                                        const std::array<float, 3>& colour);
  // A copy of a light rep.
  static ORX3DLightSourceRep* CreateRep(const ORX3DLightSourceRep& model);
  const char* GetKind() const override { return "ORX3DLightSourceRep"; }
  const ORXMathDirectionf& GetDirection() const { return _direction; }
  const std::array<float, 3>& GetLightColor() const { return _colour; }

protected:
  ORX3DLightSourceRep(const ORXMathDirectionf& direction, const std::array<float, 3>& colour)
      : _direction(direction), _colour(colour) {}
  ~ORX3DLightSourceRep() override = default;

private:
  ORXMathDirectionf _direction;
  std::array<float, 3> _colour;
};
