// The rendering settings a camera shares with a viewer's rendering environment: exposure (held by
// the camera), auto exposure, bloom and tone mapping (held by optional settings groups). One
// table of rows, each with its holder, its conversion and the value the environment holds when
// the camera has no such group, serves applying, comparing and updating alike.
#pragma once

#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXCameraModel/ORXICamServices.h"
#include "ORXCameraModel/ORXICamSettings.h"

class ORXCamRenderingSettings {
public:
  // The camera and its groups; a missing group is null.
  struct Holders {
    ORXSp<ORXICamFeatCamera> spCamera;
    ORXSp<ORXICamAutoExposureSettings> spAutoExposure;
    ORXSp<ORXICamBloomSettings> spBloom;
    ORXSp<ORXICamToneMappingSettings> spToneMapping;
  };
  // The groups as the camera gives them.
  static Holders Read(ORXICamFeatCamera* pCamera);
  // The groups that the camera's services let be written.
  static Holders Writable(ORXICamFeatCamera* pCamera, ORXICamServices* pServices);

  // The camera's values into the environment, groups the camera lacks left as they are.
  static void Apply(const Holders& holders, ORXICamInfinitEnvironment& environment);
  // Every value within tolerance; for a group the camera lacks, the environment holds exactly the
  // neutral values.
  static bool Match(const Holders& holders, ORXICamInfinitEnvironment& environment);
  // The environment's values into the camera and its writable groups.
  static void Update(const Holders& holders, ORXICamInfinitEnvironment& environment);
};
