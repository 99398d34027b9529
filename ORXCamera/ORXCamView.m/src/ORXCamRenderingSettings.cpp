/*
 * Copies a camera's rendering settings into a viewer's environment, compares the two sides, and
 * copies them back, all driven by one table of 32 rows. Each row comes from a template that joins
 * a getter and setter on either side with a conversion, and is reduced to plain function pointers.
 * Read or Writable first gathers the camera and its groups; Apply, Match and Update then walk the
 * table and touch a holder only when its group is present. Apply follows the table, while Match
 * and Update follow index lists, so the position of a row matters.
 */
#include "ORXCamRenderingSettings.h"

#include "ORXCamTolerance.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <type_traits>

namespace {

using Env = ORXICamInfinitEnvironment;
using Cam = ORXICamFeatCamera;
using AE = ORXICamAutoExposureSettings;
using BL = ORXICamBloomSettings;
using TM = ORXICamToneMappingSettings;
using Holders = ORXCamRenderingSettings::Holders;

// Picks the member by type at compile time. The pointer is borrowed and may be null, so callers
// ask Has first.
template <class H> H* HolderOf(const Holders& holders) {
  if constexpr (std::is_same_v<H, Cam>)
    return holders.spCamera.get();
  else if constexpr (std::is_same_v<H, AE>)
    return holders.spAutoExposure.get();
  else if constexpr (std::is_same_v<H, BL>)
    return holders.spBloom.get();
  else
    return holders.spToneMapping.get();
}

// Left undefined on purpose of matching: only a non-const member function without arguments fits
// the specialization, and another kind of getter fails to compile.
template <class M> struct Getter;
// Class is the class that declares the getter, and it is what HolderOf and GroupOf choose by;
// Value is the getter's return type.
template <class C, class V> struct Getter<V (C::*)()> {
  using Class = C;
  using Value = V;
};

// Conversions between the holder's value and the environment's. Every environment value can be
// read back unless a conversion says otherwise.
struct ConversionBase {
  // Hidden, not overridden, by a conversion that declares its own Readable; Setting calls it
  // through the conversion's type.
  template <class E> static bool Readable(E) { return true; }
};
// Plain casts both ways. Floating-point environment values are compared with a tolerance after the
// holder's value is narrowed to float; others must be equal once cast to the environment's type.
struct AsIs : ConversionBase {
  template <class E, class H> static E ToEnvironment(H value) { return static_cast<E>(value); }
  template <class H, class E> static H ToHolder(E value) { return static_cast<H>(value); }
  template <class H, class E> static bool Matches(H value, E env) {
    if constexpr (std::is_floating_point_v<E>)
      return ORXCamTolerance::Matches(static_cast<float>(value), env);
    else
      return static_cast<E>(value) == env;
  }
};
// Shutter time: seconds in the camera, ten-thousandths of a second in the environment.
struct TenThousandths : ConversionBase {
  // A shutter time of 0.008 s becomes 80, and ToHolder turns 80 back into 0.008.
  template <class E> static E ToEnvironment(double value) {
    return static_cast<E>(value * 10000.0);
  }
  template <class H> static H ToHolder(float value) { return static_cast<H>(value) / 10000.0; }
  // Compares in the environment's unit, with the same scaling as ToEnvironment, so the tolerance
  // applies to ten-thousandths and not to seconds.
  static bool Matches(double value, float env) {
    return ORXCamTolerance::Matches(static_cast<float>(value * 10000.0), env);
  }
};
// An int flag against a bool: any value but 0 is true, and compared so; read back as 1 or 0.
struct NonZero : ConversionBase {
  // Both 1 and -1 become true. Since true is read back as 1, a holder's -1 matches before an
  // update and is 1 after it.
  template <class E> static E ToEnvironment(int value) { return value != 0; }
  template <class H> static H ToHolder(bool value) { return value ? 1 : 0; }
  static bool Matches(int value, bool env) { return (value != 0) == env; }
};
// An int against a float: the float counts by its integral part, held to the range of an int; a
// NaN is no number and is not read back.
struct Truncated : ConversionBase {
  // Keeps a NaN away from ToHolder, where the cast to an integer would be undefined.
  static bool Readable(float value) { return !std::isnan(value); }
  template <class E> static E ToEnvironment(int value) { return static_cast<E>(value); }
  // Truncates toward zero, then clamps: 2.9 gives 2, -2.9 gives -2, and 1e12 gives 2147483647.
  template <class H> static H ToHolder(float value) {
    // The limits are doubles because a double holds both exactly; as a float, 2147483647 would
    // round up to 2147483648, which no longer fits an int.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<H>(std::clamp(std::trunc(static_cast<double>(value)), lowest, highest));
  }
  // An int 3 matches 3.0 as well as 3.9. A NaN matches nothing, as the readability test comes
  // first.
  static bool Matches(int value, float env) { return Readable(env) && ToHolder<int>(env) == value; }
};

// Names the holder a row depends on, so that Has can test for it at run time.
enum class Group { Camera, AutoExposure, Bloom, ToneMapping };

// Anything unlisted counts as the camera here, whereas HolderOf falls back to tone mapping; a new
// holder type therefore needs a branch in both.
template <class H> constexpr Group GroupOf() {
  if constexpr (std::is_same_v<H, AE>)
    return Group::AutoExposure;
  else if constexpr (std::is_same_v<H, BL>)
    return Group::Bloom;
  else if constexpr (std::is_same_v<H, TM>)
    return Group::ToneMapping;
  else
    return Group::Camera;
}

// Hides the types of a setting behind functions of one signature, which lets settings of different
// value types share one array. The three that take holders expect the row's group to be present.
struct Row {
  Group group;
  void (*apply)(const Holders&, Env&);
  bool (*matches)(const Holders&, Env&);
  void (*update)(const Holders&, Env&);
  // Whether the environment holds the neutral value; null when it is not compared.
  bool (*isNeutral)(Env&, double);
  // Kept as a double whatever the setting's type, and cast back for the comparison: false is
  // stored as 0 and compared as false.
  double neutral;
};

// A setting read and written by its getter and setter on its holder and on the environment.
template <auto Get, auto Set, auto EnvGet, auto EnvSet, class Conversion = AsIs> struct Setting {
  using H = typename Getter<decltype(Get)>::Class;
  using HValue = typename Getter<decltype(Get)>::Value;
  using EValue = typename Getter<decltype(EnvGet)>::Value;

  // Reads the holder, converts, and writes the environment. The holder is dereferenced unchecked,
  // so Has must have been asked.
  static void Apply(const Holders& holders, Env& env) {
    (env.*EnvSet)(Conversion::template ToEnvironment<EValue>((HolderOf<H>(holders)->*Get)()));
  }
  static bool Matches(const Holders& holders, Env& env) {
    return Conversion::Matches((HolderOf<H>(holders)->*Get)(), (env.*EnvGet)());
  }
  // A value that cannot be read back leaves the holder's own.
  static void Update(const Holders& holders, Env& env) {
    // Read once, so that the value tested is also the value written.
    const EValue value = (env.*EnvGet)();
    if (!Conversion::Readable(value)) return;
    (HolderOf<H>(holders)->*Set)(Conversion::template ToHolder<HValue>(value));
  }
  // Exact, without tolerance. The neutral value is cast first: against a float environment value,
  // 2.2 is compared as the nearest float, since no float equals the double 2.2.
  static bool IsNeutral(Env& env, double neutral) {
    return (env.*EnvGet)() == static_cast<EValue>(neutral);
  }

  // For settings that Match passes over when their group is missing: the camera's four, the tone
  // mapping switch (12) and the photographic auto correction (17).
  static constexpr Row WithoutNeutral() {
    return {GroupOf<H>(), &Apply, &Matches, &Update, nullptr, 0};
  }
  // For settings that must hold this value in the environment when the camera has no such group.
  static constexpr Row Neutral(double neutral) {
    return {GroupOf<H>(), &Apply, &Matches, &Update, &IsNeutral, neutral};
  }
};

// In the order the values are applied.
const Row rows[] = {
    // 0 to 3: held by the camera.
    Setting<&Cam::GetISO, &Cam::SetISO, &Env::GetISO, &Env::SetISO>::WithoutNeutral(),
    Setting<&Cam::GetShutterTime, &Cam::SetShutterTime, &Env::GetShutterTime, &Env::SetShutterTime,
            TenThousandths>::WithoutNeutral(),
    Setting<&Cam::GetPhysicalExposureActive, &Cam::SetPhysicalExposureActive,
            &Env::GetPhysicalExposureActive, &Env::SetPhysicalExposureActive>::WithoutNeutral(),
    Setting<&Cam::GetAutoExposureActive, &Cam::SetAutoExposureActive, &Env::GetAutoExposureActive,
            &Env::SetAutoExposureActive, NonZero>::WithoutNeutral(),
    // 4 to 6: auto exposure.
    Setting<&AE::GetAutoExposureValue, &AE::SetAutoExposureValue, &Env::GetAutoExposureValue,
            &Env::SetAutoExposureValue>::Neutral(0),
    Setting<&AE::GetAutoExposureMinClamp, &AE::SetAutoExposureMinClamp,
            &Env::GetAutoExposureMinClamp, &Env::SetAutoExposureMinClamp>::Neutral(-10),
    Setting<&AE::GetAutoExposureMaxClamp, &AE::SetAutoExposureMaxClamp,
            &Env::GetAutoExposureMaxClamp, &Env::SetAutoExposureMaxClamp>::Neutral(20),
    // 7 to 11: bloom.
    Setting<&BL::GetBloomActive, &BL::SetBloomActive, &Env::GetBloomActive,
            &Env::SetBloomActive>::Neutral(false),
    Setting<&BL::GetBloomIntensity, &BL::SetBloomIntensity, &Env::GetBloomIntensity,
            &Env::SetBloomIntensity>::Neutral(10),
    Setting<&BL::GetPhysicalBloomActive, &BL::SetPhysicalBloomActive, &Env::GetPhysicalBloomActive,
            &Env::SetPhysicalBloomActive>::Neutral(false),
    Setting<&BL::GetPhysicalBloomIntensity, &BL::SetPhysicalBloomIntensity,
            &Env::GetPhysicalBloomIntensity, &Env::SetPhysicalBloomIntensity>::Neutral(1),
    Setting<&BL::GetVignetting, &BL::SetVignetting, &Env::GetVignetting, &Env::SetVignetting,
            Truncated>::Neutral(0),
    // 12 to 31: tone mapping, colour correction, gamma and lookup table.
    Setting<&TM::GetToneMappingActive, &TM::SetToneMappingActive, &Env::GetToneMappingActive,
            &Env::SetToneMappingActive>::WithoutNeutral(),
    Setting<&TM::GetToneMappingType, &TM::SetToneMappingType, &Env::GetToneMappingType,
            &Env::SetToneMappingType>::Neutral(1),
    Setting<&TM::GetPhotographic_Whites, &TM::SetPhotographic_Whites, &Env::GetPhotographic_Whites,
            &Env::SetPhotographic_Whites>::Neutral(1),
    Setting<&TM::GetPhotographic_Blacks, &TM::SetPhotographic_Blacks, &Env::GetPhotographic_Blacks,
            &Env::SetPhotographic_Blacks>::Neutral(0),
    Setting<&TM::GetPhotographic_Saturation, &TM::SetPhotographic_Saturation,
            &Env::GetPhotographic_Saturation, &Env::SetPhotographic_Saturation>::Neutral(1),
    Setting<&TM::GetPhotographic_AutoCorrection, &TM::SetPhotographic_AutoCorrection,
            &Env::GetPhotographic_AutoCorrection, &Env::SetPhotographic_AutoCorrection,
            NonZero>::WithoutNeutral(),
    Setting<&TM::GetReinhard05_Contrast, &TM::SetReinhard05_Contrast, &Env::GetReinhard05_Contrast,
            &Env::SetReinhard05_Contrast>::Neutral(0.5),
    Setting<&TM::GetReinhard05_Intensity, &TM::SetReinhard05_Intensity,
            &Env::GetReinhard05_Intensity, &Env::SetReinhard05_Intensity>::Neutral(0),
    Setting<&TM::GetReinhard05_ChromaticAdaptation, &TM::SetReinhard05_ChromaticAdaptation,
            &Env::GetReinhard05_ChromaticAdaptation,
            &Env::SetReinhard05_ChromaticAdaptation>::Neutral(0),
    Setting<&TM::GetReinhard05_LightAdaptation, &TM::SetReinhard05_LightAdaptation,
            &Env::GetReinhard05_LightAdaptation, &Env::SetReinhard05_LightAdaptation>::Neutral(1),
    Setting<&TM::GetColorCorrection_Active, &TM::SetColorCorrection_Active,
            &Env::GetColorCorrection_Active, &Env::SetColorCorrection_Active>::Neutral(false),
    Setting<&TM::GetColorCorrection_Recovery, &TM::SetColorCorrection_Recovery,
            &Env::GetColorCorrection_Recovery, &Env::SetColorCorrection_Recovery>::Neutral(0),
    Setting<&TM::GetColorCorrection_FillLights, &TM::SetColorCorrection_FillLights,
            &Env::GetColorCorrection_FillLights, &Env::SetColorCorrection_FillLights>::Neutral(0),
    Setting<&TM::GetColorCorrection_Blacks, &TM::SetColorCorrection_Blacks,
            &Env::GetColorCorrection_Blacks, &Env::SetColorCorrection_Blacks>::Neutral(0),
    Setting<&TM::GetColorCorrection_Brightness, &TM::SetColorCorrection_Brightness,
            &Env::GetColorCorrection_Brightness, &Env::SetColorCorrection_Brightness>::Neutral(0),
    Setting<&TM::GetColorCorrection_Contrast, &TM::SetColorCorrection_Contrast,
            &Env::GetColorCorrection_Contrast, &Env::SetColorCorrection_Contrast>::Neutral(0),
    Setting<&TM::GetColorCorrection_Saturation, &TM::SetColorCorrection_Saturation,
            &Env::GetColorCorrection_Saturation, &Env::SetColorCorrection_Saturation>::Neutral(100),
    Setting<&TM::GetGamma, &TM::SetGamma, &Env::GetGamma, &Env::SetGamma>::Neutral(2.2),
    Setting<&TM::GetLUTActive, &TM::SetLUTActive, &Env::GetLUTActive, &Env::SetLUTActive>::Neutral(
        false),
    Setting<&TM::GetLUTIndex, &TM::SetLUTIndex, &Env::GetLUTIndex, &Env::SetLUTIndex>::Neutral(0),
};
// The index lists below name rows by position. A row inserted or moved shifts the numbers after
// it, so both lists must be renumbered with it.
static_assert(std::size(rows) == 32);

// Comparing takes the groups as auto exposure, tone mapping, bloom.
constexpr int matchOrder[] = {0,  1,  2,  3,  4,  5,  6,  12, 13, 14, 15, 16, 17, 18, 19, 20,
                              21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 7,  8,  9,  10, 11};
// Updating writes the shutter time first, and bloom's flags before its values.
constexpr int updateOrder[] = {1,  0,  2,  3,  4,  5,  6,  7,  9,  8,  10, 11, 12, 13, 14, 15,
                               16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
// Compares lengths only; each list must also name every index from 0 to 31 exactly once.
static_assert(std::size(matchOrder) == std::size(rows) &&
              std::size(updateOrder) == std::size(rows));

// The gate in front of every call that reaches a holder: a row whose group is null here must not
// be applied, matched or updated.
bool Has(const Holders& holders, Group group) {
  switch (group) {
  case Group::Camera:
    return holders.spCamera != nullptr;
  case Group::AutoExposure:
    return holders.spAutoExposure != nullptr;
  case Group::Bloom:
    return holders.spBloom != nullptr;
  case Group::ToneMapping:
    return holders.spToneMapping != nullptr;
  }
  // Reached only for a value outside the four enumerators, which counts as absent.
  return false;
}

} // namespace

// A null camera gives four null holders: Apply and Update then do nothing, and Match tests the
// neutral values alone.
ORXCamRenderingSettings::Holders ORXCamRenderingSettings::Read(ORXICamFeatCamera* pCamera) {
  Holders holders{ORXSp<ORXICamFeatCamera>(pCamera), {}, {}, {}};
  if (pCamera) {
    pCamera->GetAutoExposure(holders.spAutoExposure);
    pCamera->GetBloom(holders.spBloom);
    pCamera->GetToneMapping(holders.spToneMapping);
  }
  return holders;
}

ORXCamRenderingSettings::Holders ORXCamRenderingSettings::Writable(ORXICamFeatCamera* pCamera,
                                                                   ORXICamServices* pServices) {
  // The camera is set even without services, so Update can still write the four exposure settings
  // while the three groups stay null and are skipped.
  Holders holders{ORXSp<ORXICamFeatCamera>(pCamera), {}, {}, {}};
  if (pServices) {
    pServices->EditAutoExposure(holders.spAutoExposure);
    pServices->EditBloom(holders.spBloom);
    pServices->EditToneMapping(holders.spToneMapping);
  }
  return holders;
}

void ORXCamRenderingSettings::Apply(const Holders& holders,
                                    ORXICamInfinitEnvironment& environment) {
  // Nothing is reset for a missing group, so Match can still fail after this if the environment
  // does not already hold that group's neutral values.
  for (const Row& row : rows)
    if (Has(holders, row.group)) row.apply(holders, environment);
}

bool ORXCamRenderingSettings::Match(const Holders& holders,
                                    ORXICamInfinitEnvironment& environment) {
  // The first difference ends the walk, so the order settles which values are read before a false
  // result.
  for (int i : matchOrder) {
    const Row& row = rows[i];
    // For example, a camera without a bloom group matches only if the environment has both bloom
    // switches off, intensity 10, physical intensity 1 and vignetting 0.
    if (Has(holders, row.group)) {
      if (!row.matches(holders, environment)) return false;
    } else if (row.isNeutral && !row.isNeutral(environment, row.neutral)) {
      return false;
    }
  }
  return true;
}

void ORXCamRenderingSettings::Update(const Holders& holders,
                                     ORXICamInfinitEnvironment& environment) {
  // Rows 7 to 11 run as 7, 9, 8, 10, 11: the two bloom switches, the two intensities, then
  // vignetting.
  for (int i : updateOrder)
    if (Has(holders, rows[i].group)) rows[i].update(holders, environment);
}
