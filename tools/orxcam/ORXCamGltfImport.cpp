#include "ORXCamGltfImport.h"
#include "ORXCamGltfCameras.h"
#include "ORXCamJson.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>

namespace orxcam {

namespace {

using namespace gltf;

// Lengths as a scene file allows its coordinates: at most 1e9 mm, so that the module's single
// precision keeps them.
constexpr double kMaxMillimetres = 1e9;
constexpr double kMaxMetres = kMaxMillimetres / kMillimetresPerMetre;
constexpr double kMaxZoom = 1e9;
constexpr double kDefaultViewAngle = 30;  // a scene camera's default half angle
constexpr double kDefaultDistance = 1000; // the target 1 m ahead when nothing better is known
constexpr double kMinProductDistance = 1; // mm: a product centre nearer than this is not used

// The parts one after the other (appended: GCC 12's -Wrestrict misfires on "a" + string chains).
template <class... Parts> std::string Cat(const Parts&... parts) {
  std::string text;
  (text.append(parts), ...);
  return text;
}

std::string Number(double v) { return NumberText(v); }
std::string Number(std::size_t v) { return std::to_string(v); }
std::string Number(int v) { return std::to_string(v); }

// "/nodes/3", "/nodes/3/matrix".
std::string At(const char* section, std::size_t i, const std::string& key = "") {
  return key.empty() ? Cat("/", section, "/", Number(i))
                     : Cat("/", section, "/", Number(i), "/", key);
}

std::string List(const std::vector<double>& values) {
  std::string text("[");
  for (std::size_t i = 0; i < values.size(); ++i)
    text.append(i ? ", " : "").append(Number(values[i]));
  return text.append("]");
}

// tinygltf's first line of error, at most 200 characters, with whatever is not printable ASCII
// (a binary file's bytes) shown as '?'.
std::string FirstLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    if (c == '\n' && !line.empty()) break;
    if (c != '\n' && c != '\r') line += (c >= 0x20 && c < 0x7f) ? c : '?';
  }
  if (line.size() > 200) line.replace(200, std::string::npos, "..."); // a data URI can be long
  return line.empty() ? "no reason given" : line;
}

// The cameras need no pictures: images are not decoded.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int,
               const unsigned char*, int, void*) {
  return true;
}

// tinygltf looks for a side file beside the glTF and then in the working directory; only the
// first is the file's (the glTF's directory is given as an absolute path).
bool BesideTheFile(const std::string& path, void* pUser) {
  return std::filesystem::path(path).is_absolute() && tinygltf::FileExists(path, pUser);
}

class Importer {
public:
  Importer(const std::string& path, const SceneDesc& scene, std::vector<std::string>* pWarnings)
      : _path(path), _scene(scene), _pWarnings(pWarnings) {}

  std::vector<CameraDesc> Cameras() {
    Load();
    for (std::size_t c = 0; c < _model.cameras.size(); ++c)
      CheckCamera(c);
    for (std::size_t c = 0; c < _model.cameras.size(); ++c)
      _extras.push_back(ReadExtras(c));
    const std::vector<int> parents = Parents();
    std::set<std::string> names;
    for (const CameraDesc& c : _scene.cameras)
      names.insert(c.name);
    std::vector<CameraDesc> cameras;
    for (std::size_t i = 0; i < _model.nodes.size(); ++i) {
      if (_model.nodes[i].camera < 0) continue;
      cameras.push_back(MakeCamera(i, World(i, parents)));
      CameraDesc& c = cameras.back();
      const std::string base = c.name.empty() ? Cat("camera", Number(i)) : c.name;
      c.name = base;
      for (int n = 2; names.contains(c.name); ++n)
        c.name = Cat(base, "-", Number(n));
      names.insert(c.name);
    }
    return cameras;
  }

private:
  [[noreturn]] void Fail(const std::string& pointer, const std::string& reason) const {
    throw Error(pointer.empty() ? Cat(_path, ": ", reason)
                                : Cat(_path, ": ", pointer, ": ", reason));
  }

  void Load() {
    std::ifstream in(_path, std::ios::binary);
    if (!in) Fail("", Cat("cannot read the glTF file: ", std::strerror(errno)));
    // The file is read whole: a device could go on for ever.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(_path, ec))
      Fail("", "cannot read the glTF file: it is not a regular file");
    if (std::filesystem::file_size(_path, ec) > UINT_MAX)
      Fail("", "is too large for a glTF file (more than 4 GiB)");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Fail("", "cannot read the glTF file");

    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(SkipImage, nullptr);
    loader.SetFsCallbacks({BesideTheFile, tinygltf::ExpandFilePath, tinygltf::ReadWholeFile,
                           tinygltf::WriteWholeFile, nullptr});
    const std::string base =
        std::filesystem::absolute(std::filesystem::path(_path)).parent_path().string();
    std::string error, warning;
    const auto size = static_cast<unsigned int>(std::min<std::size_t>(bytes.size(), UINT_MAX));
    const bool binary = bytes.compare(0, 4, "glTF") == 0;
    if (!binary)
      if (const std::string where = JsonSyntaxError(bytes); !where.empty())
        Fail("", Cat("is not a glTF file: a .gltf file is JSON text and a .glb file starts with "
                     "\"glTF\", and this one is neither (not valid JSON at ",
                     where, ")"));
    const bool loaded =
        binary ? loader.LoadBinaryFromMemory(&_model, &error, &warning,
                                             reinterpret_cast<const unsigned char*>(bytes.data()),
                                             size, base)
               : loader.LoadASCIIFromString(&_model, &error, &warning, bytes.data(), size, base);
    if (!loaded) {
      const std::string why = FirstLine(error);
      // tinygltf reads the buffers, and later the cameras, in order and keeps those it read, so
      // the one that fails is the one after them.
      const auto names = [&why](std::initializer_list<const char*> phrases) {
        return std::any_of(phrases.begin(), phrases.end(),
                           [&why](const char* p) { return why.find(p) != std::string::npos; });
      };
      if (names({"File not found", "File read error", "File is empty", "File size mismatch",
                 "file buffer", "BIN chunk", "Invalid `byteLength'"}) ||
          why.ends_with(" in Buffer") || why.ends_with(" in Buffer."))
        Fail(At("buffers", _model.buffers.size()), Cat("cannot load the buffer: ", why));
      if (names({"Camera", "camera", "\"perspective\"", "\"orthographic\""}))
        // Its " in OrthographicCamera" can be wrong (it says so of yfov too): left out.
        Fail(At("cameras", _model.cameras.size()), why.substr(0, why.find(" in ")));
      if (!binary && names({"\"asset\" object not found"}))
        Fail("", "is JSON but not glTF: it has no \"asset\" object (a glTF 2.0 file has one, "
                 "with \"version\": \"2.0\")");
      Fail("", Cat(binary ? "not a binary glTF 2.0 file: " : "not a glTF 2.0 file: ", why));
    }
    if (_model.asset.version.rfind("2.", 0) != 0)
      Fail("/asset/version", Cat("must be 2.x (glTF 2.0), got \"", _model.asset.version, "\""));
  }

  // A length in metres above 0 (or at least 0) and at most kMaxMetres.
  double Length(const std::string& pointer, double value, bool zeroAllowed) const {
    if (!(value > 0 || (zeroAllowed && value == 0)) || !(value <= kMaxMetres))
      Fail(pointer, Cat("must be ", zeroAllowed ? "0 or above" : "above 0",
                        " and at most 1e6 metres, got ", Number(value)));
    return value;
  }

  // The far plane: above the near one, 0 (tinygltf's "none") for infinite where allowed.
  double Far(const std::string& pointer, double zfar, double znear, bool infiniteAllowed) const {
    if (infiniteAllowed && zfar == 0) return std::numeric_limits<double>::infinity();
    if (!(zfar > znear) || !(zfar <= kMaxMetres))
      Fail(pointer, Cat("must be above znear (", Number(znear), ") and at most 1e6 metres, got ",
                        Number(zfar)));
    return zfar;
  }

  // One line for the run to say: "<path>: <JSON pointer>: <what>".
  void Warn(const std::string& pointer, const std::string& what) const {
    if (_pWarnings) _pWarnings->push_back(Cat(_path, ": ", pointer, ": ", what));
  }

  // What orxcam reads of a camera's extras. Extras are application data that another tool may
  // keep in its own way: one of an unexpected type or value is left out with a warning, and the
  // standard fields stand without it.
  struct Extras {
    std::optional<double> focalLength, filmHeight, targetDistance, zoom;
    bool autoClipping = false;
    double viewAngle = 0; // degrees, from them and the standard fields (ViewAngle)
  };

  // A number of the camera's extras above 0 and at most the limit, when it is there.
  std::optional<double> Extra(std::size_t c, const char* key, const char* unit,
                              double limit) const {
    const tinygltf::Value& extras = _model.cameras[c].extras;
    if (!extras.IsObject() || !extras.Has(key)) return std::nullopt;
    const tinygltf::Value& v = extras.Get(key);
    const double value = v.IsNumber() ? v.GetNumberAsDouble() : std::nan("");
    if (!(value > 0 && value <= limit)) {
      Warn(At("cameras", c, Cat("extras/", key)),
           Cat("must be a number of ", unit, " above 0 and at most ", Number(limit),
               v.IsNumber() ? Cat(", got ", Number(value)) : std::string(), "; ignored"));
      return std::nullopt;
    }
    return value;
  }

  Extras ReadExtras(std::size_t c) const {
    Extras e;
    e.focalLength = Extra(c, kFocalLength, "millimetres", kMaxMillimetres);
    e.filmHeight = Extra(c, kFilmHeightKey, "millimetres", kMaxMillimetres);
    e.targetDistance = Extra(c, kTargetDistance, "metres", kMaxMetres);
    e.zoom = Extra(c, kZoom, "times", kMaxZoom);
    const tinygltf::Value& extras = _model.cameras[c].extras;
    if (extras.IsObject() && extras.Has(kAutoClipping)) {
      // A tool without booleans in its own properties writes 1 and 0.
      const tinygltf::Value& v = extras.Get(kAutoClipping);
      const double number = v.IsNumber() ? v.GetNumberAsDouble() : -1;
      if (v.IsBool())
        e.autoClipping = v.Get<bool>();
      else if (number == 0 || number == 1)
        e.autoClipping = number == 1;
      else
        Warn(At("cameras", c, Cat("extras/", kAutoClipping)),
             "must be true or false (or 1 or 0); ignored: the camera does not clip automatically");
    }
    e.viewAngle = ViewAngle(c, e);
    return e;
  }

  // The half view angle in degrees: a perspective camera's yfov / 2, an orthographic one's 30 (a
  // scene camera's default). The extras' lens gives it instead where it agrees with yfov (within
  // single precision: another tool changed the lens otherwise) or, for an orthographic camera,
  // where it gives an angle between 0 and 90 degrees.
  double ViewAngle(std::size_t c, const Extras& e) const {
    const tinygltf::Camera& camera = _model.cameras[c];
    const bool perspective = camera.type == "perspective";
    const double standard =
        perspective ? camera.perspective.yfov / 2 / ORXDegreeToRadian : kDefaultViewAngle;
    if (!e.focalLength) return standard;
    const double lens = HalfAngle(*e.focalLength, e.filmHeight.value_or(kFilmHeight));
    const std::string pointer = At("cameras", c, Cat("extras/", kFocalLength));
    if (perspective && !Agree(2 * lens * ORXDegreeToRadian, camera.perspective.yfov)) {
      Warn(pointer, Cat("gives a yfov of ", Number(2 * lens * ORXDegreeToRadian),
                        " radians, the file's perspective/yfov is ",
                        Number(camera.perspective.yfov), ": yfov is used"));
      return standard;
    }
    if (!(lens > 0 && lens < 90)) {
      Warn(pointer, Cat("gives a half view angle of ", Number(lens),
                        " degrees, which must lie between 0 and 90; ignored"));
      return standard;
    }
    return lens;
  }

  // The camera's extras that orxcam does not read, another tool's, each with its value as JSON.
  std::vector<std::pair<std::string, std::string>> OtherExtras(std::size_t c) const {
    std::vector<std::pair<std::string, std::string>> others;
    const tinygltf::Value& extras = _model.cameras[c].extras;
    if (!extras.IsObject()) return others;
    for (const std::string& key : extras.Keys()) {
      if (key == kFocalLength || key == kFilmHeightKey || key == kTargetDistance || key == kZoom ||
          key == kAutoClipping)
        continue;
      rapidjson::StringBuffer text;
      rapidjson::Writer<rapidjson::StringBuffer> json(text);
      WriteValue(json, extras.Get(key));
      others.emplace_back(key, text.GetString());
    }
    return others;
  }

  static void WriteValue(rapidjson::Writer<rapidjson::StringBuffer>& json,
                         const tinygltf::Value& v) {
    if (v.IsBool())
      json.Bool(v.Get<bool>());
    else if (v.IsInt())
      json.Int(v.Get<int>());
    else if (v.IsNumber())
      json.Double(v.GetNumberAsDouble());
    else if (v.IsString())
      json.String(v.Get<std::string>().c_str(),
                  static_cast<rapidjson::SizeType>(v.Get<std::string>().size()));
    else if (v.IsArray()) {
      json.StartArray();
      for (std::size_t i = 0; i < v.ArrayLen(); ++i)
        WriteValue(json, v.Get(static_cast<int>(i)));
      json.EndArray();
    } else if (v.IsObject()) {
      json.StartObject();
      for (const std::string& key : v.Keys()) {
        json.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        WriteValue(json, v.Get(key));
      }
      json.EndObject();
    } else {
      json.Null();
    }
  }

  // The width-to-height ratio the file gives the camera (perspective aspectRatio, orthographic
  // xmag / ymag), when it gives one.
  std::optional<double> FileAspect(std::size_t c) const {
    const tinygltf::Camera& camera = _model.cameras[c];
    const double aspect = camera.type == "perspective"
                              ? camera.perspective.aspectRatio
                              : camera.orthographic.xmag / camera.orthographic.ymag;
    if (aspect > 0 && std::isfinite(aspect)) return aspect;
    return std::nullopt;
  }

  void CheckCamera(std::size_t c) const {
    const tinygltf::Camera& camera = _model.cameras[c];
    if (camera.type == "perspective") {
      const tinygltf::PerspectiveCamera& p = camera.perspective;
      if (!(p.yfov > 0 && p.yfov < ORXPi))
        Fail(At("cameras", c, "perspective/yfov"),
             Cat("must be between 0 and pi (3.14159) radians (the full vertical angle), got ",
                 Number(p.yfov)));
      Length(At("cameras", c, "perspective/znear"), p.znear, false);
      Far(At("cameras", c, "perspective/zfar"), p.zfar, p.znear, true);
    } else {
      const tinygltf::OrthographicCamera& o = camera.orthographic;
      if (!(o.ymag > 0))
        Fail(At("cameras", c, "orthographic/ymag"),
             Cat("must be above 0 metres (half the shown height), got ", Number(o.ymag)));
      Length(At("cameras", c, "orthographic/ymag"), o.ymag, false);
      Length(At("cameras", c, "orthographic/znear"), o.znear, true);
      Far(At("cameras", c, "orthographic/zfar"), o.zfar, o.znear, false);
    }
  }

  // Each node's parent (-1 for a root), refusing children that do not exist or that have a
  // parent already.
  std::vector<int> Parents() const {
    const std::size_t count = _model.nodes.size();
    std::vector<int> parents(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
      const tinygltf::Node& node = _model.nodes[i];
      if (node.camera < -1 || node.camera >= static_cast<int>(_model.cameras.size()))
        Fail(At("nodes", i, "camera"),
             Cat("must be the index of one of the file's ", Number(_model.cameras.size()),
                 " cameras, got ", Number(node.camera)));
      for (std::size_t j = 0; j < node.children.size(); ++j) {
        const int child = node.children[j];
        const std::string pointer = At("nodes", i, Cat("children/", Number(j)));
        if (child < 0 || child >= static_cast<int>(count))
          Fail(pointer, Cat("must be the index of one of the file's ", Number(count),
                            " nodes, got ", Number(child)));
        if (child == static_cast<int>(i)) Fail(pointer, "a node cannot be its own child");
        if (parents[child] != -1)
          Fail(pointer, Cat("node ", Number(child), " is already a child of ",
                            At("nodes", static_cast<std::size_t>(parents[child])),
                            " (a node has one parent)"));
        parents[child] = static_cast<int>(i);
      }
    }
    return parents;
  }

  // A node's own numbers of that key: the count glTF gives it, all finite.
  void Expect(const std::vector<double>& values, std::size_t count,
              const std::string& pointer) const {
    if (values.size() != count)
      Fail(pointer, Cat("must hold ", Number(count), " numbers, got ", Number(values.size())));
    for (double v : values)
      if (!std::isfinite(v)) Fail(pointer, Cat("must hold finite numbers, got ", List(values)));
  }

  // The node's transform in its parent's frame; a singular one is refused where it is given, for
  // the camera at the given node.
  ORXMathTransformation Local(std::size_t i, std::size_t cameraNode) const {
    const tinygltf::Node& node = _model.nodes[i];
    const std::string what = i == cameraNode ? std::string("its camera")
                                             : Cat("the camera of ", At("nodes", cameraNode));
    ORXMathTransformation t;
    if (!node.matrix.empty()) {
      const std::string pointer = At("nodes", i, "matrix");
      const std::vector<double>& m = node.matrix;
      Expect(m, 16, pointer);
      // Column-major; glTF's matrices are affine: the last row is 0, 0, 0, 1.
      if (std::abs(m[3]) > 1e-9 || std::abs(m[7]) > 1e-9 || std::abs(m[11]) > 1e-9 ||
          std::abs(m[15] - 1) > 1e-9)
        Fail(pointer, Cat("must be an affine transform (a last row of 0, 0, 0, 1), got ", List(m)));
      t.columns[0] = {m[0], m[1], m[2]};
      t.columns[1] = {m[4], m[5], m[6]};
      t.columns[2] = {m[8], m[9], m[10]};
      t.translation = {m[12], m[13], m[14]};
      if (Degenerate(t))
        Fail(pointer, Cat("is singular (its 3x3 part has no inverse), so ", what,
                          " would have no direction"));
      return t;
    }
    if (!node.translation.empty()) {
      Expect(node.translation, 3, At("nodes", i, "translation"));
      t.translation = {node.translation[0], node.translation[1], node.translation[2]};
    }
    if (!node.rotation.empty()) {
      const std::vector<double>& q = node.rotation;
      Expect(q, 4, At("nodes", i, "rotation"));
      if (q[0] == 0 && q[1] == 0 && q[2] == 0 && q[3] == 0)
        Fail(At("nodes", i, "rotation"),
             Cat("must be a unit quaternion [x, y, z, w], got ", List(q)));
      const ORXMathTransformation r = RotationOf(q);
      for (int k = 0; k < 3; ++k)
        t.columns[k] = r.columns[k];
    }
    if (!node.scale.empty()) {
      Expect(node.scale, 3, At("nodes", i, "scale"));
      for (int k = 0; k < 3; ++k)
        t.columns[k] = t.columns[k] * node.scale[k];
      if (Degenerate(t))
        Fail(At("nodes", i, "scale"), Cat("scales ", what, " to nothing, got ", List(node.scale)));
    }
    return t;
  }

  // No inverse worth the name: a zero or non-finite column, or columns (nearly) in one plane.
  static bool Degenerate(const ORXMathTransformation& t) {
    ORXMathVector unit[3];
    for (int k = 0; k < 3; ++k) {
      const double n = Magnitude(t.columns[k]);
      if (!(n > 0) || !std::isfinite(n)) return true;
      unit[k] = t.columns[k] * (1 / n);
    }
    return std::abs(unit[0].Cross(unit[1]).Dot(unit[2])) < 1e-9;
  }

  // Without squaring, so that neither tiny nor huge scales are lost on the way.
  static double Magnitude(const ORXMathVector& v) { return std::hypot(v.x, v.y, v.z); }
  static ORXMathDirection Unit(const ORXMathVector& v) { return v * (1 / Magnitude(v)); }

  // The camera node's transform in the file's frame: its parents' applied, the root's first.
  ORXMathTransformation World(std::size_t i, const std::vector<int>& parents) const {
    std::vector<std::size_t> chain{i};
    for (int p = parents[i]; p != -1; p = parents[p]) {
      if (chain.size() > _model.nodes.size())
        Fail(At("nodes", i), "its parents form a cycle (each is a child of the next)");
      chain.push_back(static_cast<std::size_t>(p));
    }
    ORXMathTransformation world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
      world = world * Local(*it, i);
    bool finite = std::isfinite(Magnitude(world.translation));
    for (const ORXMathVector& c : world.columns)
      finite = finite && std::isfinite(Magnitude(c));
    if (!finite)
      Fail(At("nodes", i), "the camera's world transform is not finite (its nodes' translations "
                           "and scales together overflow)");
    if (Degenerate(world))
      Fail(At("nodes", i),
           "the camera is scaled to nothing by its node's and its parents' transforms together");
    return world;
  }

  void CheckPoint(std::size_t i, const char* what, const ORXMathPoint& p) const {
    if (std::abs(p.x) > kMaxMillimetres || std::abs(p.y) > kMaxMillimetres ||
        std::abs(p.z) > kMaxMillimetres)
      Fail(At("nodes", i),
           Cat("puts the camera's ", what, " beyond 1e6 metres (1e9 mm) from the origin"));
  }

  // The target's distance: see ReadGltfCameras.
  double TargetDistance(std::size_t c, const ORXMathPoint& eye,
                        const ORXMathDirection& sight) const {
    if (const auto d = _extras[c].targetDistance) return *d * kMillimetresPerMetre;
    if (_scene.boxes.empty()) return kDefaultDistance;
    ORXMathPoint lo = _scene.boxes.front().min, hi = _scene.boxes.front().max;
    for (const ORXBox& b : _scene.boxes) {
      lo = {std::min(lo.x, b.min.x), std::min(lo.y, b.min.y), std::min(lo.z, b.min.z)};
      hi = {std::max(hi.x, b.max.x), std::max(hi.y, b.max.y), std::max(hi.z, b.max.z)};
    }
    const double depth = ((lo + hi) * 0.5 - eye).Dot(sight);
    return depth >= kMinProductDistance ? depth : kDefaultDistance;
  }

  CameraDesc MakeCamera(std::size_t i, const ORXMathTransformation& world) const {
    const std::size_t c = static_cast<std::size_t>(_model.nodes[i].camera);
    const tinygltf::Camera& camera = _model.cameras[c];
    CameraDesc desc;
    desc.name = _model.nodes[i].name;
    // A glTF camera looks down -Z with +Y up.
    desc.origin = PointFromGltf(world.translation);
    const ORXMathDirection sight = DirectionFromGltf(Unit(-world.columns[2]));
    const ORXMathDirection up = DirectionFromGltf(Unit(world.columns[1]));
    desc.up = (up - sight * up.Dot(sight)).Normalized();
    const double distance = TargetDistance(c, desc.origin, sight);
    desc.target = desc.origin + sight * distance;
    CheckPoint(i, "eye", desc.origin);
    CheckPoint(i, "target", desc.target);

    const bool perspective = camera.type == "perspective";
    desc.viewAngle = _extras[c].viewAngle;
    desc.kept = {FileAspect(c), OtherExtras(c)};

    desc.projection = perspective ? 0 : 1;
    if (perspective) {
      desc.zoom = _extras[c].zoom.value_or(1);
      desc.nearPlane = camera.perspective.znear * kMillimetresPerMetre;
      desc.farPlane = camera.perspective.zfar == 0 ? std::numeric_limits<double>::infinity()
                                                   : camera.perspective.zfar * kMillimetresPerMetre;
    } else {
      // The zoom that shows a half height of ymag at the target's distance.
      const double ymag = camera.orthographic.ymag * kMillimetresPerMetre;
      desc.zoom = ParallelHalfHeight(distance, desc.viewAngle, 1) / ymag;
      if (!(desc.zoom > 0 && desc.zoom <= kMaxZoom))
        Fail(At("cameras", c, "orthographic/ymag"),
             Cat("gives a zoom of ", Number(desc.zoom), " at the target's distance of ",
                 Number(distance), " mm, which must be above 0 and at most 1e9"));
      desc.nearPlane = camera.orthographic.znear * kMillimetresPerMetre;
      desc.farPlane = camera.orthographic.zfar * kMillimetresPerMetre;
    }
    desc.autoClipping = _extras[c].autoClipping;
    return desc;
  }

  const std::string& _path;
  const SceneDesc& _scene;
  std::vector<std::string>* _pWarnings;
  tinygltf::Model _model;
  std::vector<Extras> _extras; // by camera
};

} // namespace

std::vector<CameraDesc> ReadGltfCameras(const std::string& path, const SceneDesc& scene,
                                        std::vector<std::string>* pWarnings) {
  return Importer(path, scene, pWarnings).Cameras();
}

} // namespace orxcam
