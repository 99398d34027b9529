#include "ORXCamGltfImport.h"
#include "ORXCamFile.h"
#include "ORXCamGltfCameras.h"
#include "ORXCamJson.h"
#include "ORXCamProgress.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>

namespace orxcam {

namespace {

using namespace gltf;

// Lengths as a scene file allows its coordinates: at most 1e9 mm, so that the module's single
// precision keeps them.
constexpr double kMaxMillimetres = kMaxCoordinate;
constexpr double kMaxMetres = kMaxMillimetres / kMillimetresPerMetre;
// A number of the extras that a camera's own limits bound once it is turned into the camera.
constexpr double kUnbounded = std::numeric_limits<double>::max();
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

// A value the file's numbers give, in the open range a scene file accepts; one that misses it by
// rounding alone (a scene's own value at its limit, exported and read back) is taken as the
// nearest inside.
constexpr double kRounding = 1e-9;
std::optional<double> InRange(double v, double low, double high) {
  if (v > low && v < high) return v;
  if (v <= low && v >= low * (1 - kRounding)) return std::nextafter(low, high);
  if (v >= high && v <= high * (1 + kRounding)) return std::nextafter(high, low);
  return std::nullopt;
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

// What a glTF file names holds at most what a scene file may: the file, each of its buffers.
const char* const kHolder = "a glTF file or a buffer";

// A uri as tinygltf turns it into a file name ('+' a space, "%xx" the byte).
std::string Decoded(const std::string& uri) {
  std::string name;
  for (std::size_t i = 0; i < uri.size(); ++i) {
    if (uri[i] == '+') {
      name += ' ';
    } else if (uri[i] == '%' && i + 2 < uri.size() &&
               std::isxdigit(static_cast<unsigned char>(uri[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(uri[i + 2]))) {
      name += static_cast<char>(std::stoi(uri.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      name += uri[i];
    }
  }
  return name;
}

// Whether the value is a whole number that indexes one of count things.
bool IsIndex(const nlohmann::json& v, std::size_t count) {
  return (v.is_number_unsigned() && v.get<std::uint64_t>() < count) ||
         (v.is_number_integer() && v.get<std::int64_t>() >= 0 &&
          static_cast<std::uint64_t>(v.get<std::int64_t>()) < count);
}

class Importer {
public:
  Importer(const std::string& path, const SceneDesc& scene) : _path(path), _scene(scene) {}

  // The side files the glTF names, once Cameras has read it.
  const std::vector<std::string>& SideFiles() const { return _sideFiles; }

  std::vector<CameraDesc> Cameras(std::ostream* pProgress) {
    Load();
    for (std::size_t c = 0; c < _model.cameras.size(); ++c)
      CheckCamera(c);
    const std::vector<int> parents = Parents();
    std::set<std::string> names;
    for (const CameraDesc& c : _scene.cameras)
      names.insert(c.name);
    // The next suffix to try for a name, so that many nodes of one name cost no more than others.
    std::map<std::string, int> next;
    const std::size_t count = static_cast<std::size_t>(
        std::count_if(_model.nodes.begin(), _model.nodes.end(),
                      [](const tinygltf::Node& node) { return node.camera >= 0; }));
    std::optional<Progress> progress;
    if (pProgress) {
      progress.emplace(*pProgress, Progress::IsTerminal(*pProgress), count);
      progress->Phase(Cat("importing the cameras of ", Printable(_path)), count, "cameras");
    }
    std::vector<CameraDesc> cameras;
    for (std::size_t i = 0; i < _model.nodes.size(); ++i) {
      if (_model.nodes[i].camera < 0) continue;
      cameras.push_back(MakeCamera(i, World(i, parents)));
      CameraDesc& c = cameras.back();
      const std::string base = c.name.empty() ? Cat("camera", Number(i)) : c.name;
      c.name = base;
      for (int& n = next.try_emplace(base, 2).first->second; names.contains(c.name); ++n)
        c.name = Cat(base, "-", Number(n));
      names.insert(c.name);
      if (progress) progress->Done(cameras.size());
    }
    return cameras;
  }

private:
  [[noreturn]] void Fail(const std::string& pointer, const std::string& reason) const {
    throw Error(pointer.empty() ? Cat(_path, ": ", reason)
                                : Cat(_path, ": ", pointer, ": ", reason));
  }

  void Load() {
    std::string bytes;
    try {
      bytes = ReadRegularFile(_path, kMaxSceneBytes, kHolder);
    } catch (const Error& e) {
      Fail("", Cat("cannot read the glTF file: ", e.what()));
    }
    const bool binary = bytes.compare(0, 4, "glTF") == 0;
    if (!binary)
      if (const std::string where = JsonSyntaxError(bytes); !where.empty())
        Fail("", Cat("is not a glTF file: a .gltf file is JSON text and a .glb file starts with "
                     "\"glTF\", and this one is neither (not valid JSON at ",
                     where, ")"));
    const std::string_view json = binary ? BinaryJson(bytes) : std::string_view(bytes);
    // tinygltf recurses into what it reads: a deep file would overflow the stack.
    if (const std::optional<std::string> deep = TooDeep(json, kMaxGltfNesting, true))
      Fail(*deep, Cat("nests arrays and objects deeper than ", Number(kMaxGltfNesting),
                      " levels, the most a glTF file may"));
    _base = std::filesystem::absolute(std::filesystem::path(_path)).parent_path().string();
    CheckIndicesAndFiles(json);

    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(SkipImage, nullptr);
    loader.SetFsCallbacks({FileExists, ExpandFilePath, ReadFile, WriteFile, this});
    std::string error, warning;
    const auto size = static_cast<unsigned int>(bytes.size());
    const bool loaded =
        binary ? loader.LoadBinaryFromMemory(&_model, &error, &warning,
                                             reinterpret_cast<const unsigned char*>(bytes.data()),
                                             size, _base)
               : loader.LoadASCIIFromString(&_model, &error, &warning, bytes.data(), size, _base);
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

  // The JSON chunk of a binary glTF, once its header says version 2 (tinygltf reads other
  // versions as if they were 2); empty when the file is too short for one, which tinygltf reports.
  std::string_view BinaryJson(const std::string& bytes) const {
    constexpr std::size_t kHeader = 12, kChunkHeader = 8;
    if (bytes.size() < kHeader + kChunkHeader) return {};
    const auto word = [&bytes](std::size_t at) {
      std::uint32_t v = 0;
      for (int k = 3; k >= 0; --k)
        v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
      return v;
    };
    if (const std::uint32_t version = word(4); version != 2)
      Fail("", Cat("not a binary glTF 2.0 file: its header gives version ", std::to_string(version),
                   ", not 2"));
    const std::size_t length = word(kHeader);
    return std::string_view(bytes).substr(kHeader + kChunkHeader, length);
  }

  // What tinygltf reads without a check of its own: a node's camera and children given as other
  // than whole numbers in range are dropped by it (a camera "0" or 1e10 imported nothing, a child
  // 4294967296 wrapped). And the side files the glTF names: buffers are read (checked as the
  // glTF file is), images never (the cameras need none); both are files of the run that no
  // output replaces.
  void CheckIndicesAndFiles(std::string_view text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return; // tinygltf says why
    const auto count = [&doc](const char* key) {
      return doc.contains(key) && doc[key].is_array() ? doc[key].size() : 0;
    };
    const std::size_t cameras = count("cameras"), nodes = count("nodes");
    for (std::size_t i = 0; i < nodes; ++i) {
      const nlohmann::json& node = doc["nodes"][i];
      if (!node.is_object()) continue;
      if (node.contains("camera") && !IsIndex(node["camera"], cameras))
        Fail(At("nodes", i, "camera"),
             Cat("must be the index of one of the file's ", Number(cameras), " cameras, got ",
                 Describe(node["camera"])));
      if (!node.contains("children") || !node["children"].is_array()) continue;
      for (std::size_t j = 0; j < node["children"].size(); ++j)
        if (!IsIndex(node["children"][j], nodes))
          Fail(At("nodes", i, Cat("children/", Number(j))),
               Cat("must be the index of one of the file's ", Number(nodes), " nodes, got ",
                   Describe(node["children"][j])));
    }
    for (const char* section : {"buffers", "images"})
      for (std::size_t k = 0; k < count(section); ++k) {
        const nlohmann::json& item = doc[section][k];
        if (!item.is_object() || !item.contains("uri") || !item["uri"].is_string()) continue;
        const std::string uri = item["uri"].get<std::string>();
        if (uri.rfind("data:", 0) == 0) continue;
        std::string file = _base;
        file.append(_base.ends_with('/') ? "" : "/").append(Decoded(uri));
        _sideFiles.push_back(file);
        (section == std::string("images") ? _images : _buffers).insert(file);
      }
  }

  // tinygltf's file system: a side file beside the glTF (tinygltf also tries the working
  // directory; the glTF's directory is given as an absolute path), never an image; paths as
  // given (tinygltf's own expansion runs wordexp, which substitutes commands); read as the glTF
  // file is.
  static bool FileExists(const std::string& path, void* pUser) {
    const auto& importer = *static_cast<const Importer*>(pUser);
    if (!std::filesystem::path(path).is_absolute()) return false;
    if (importer._images.contains(path) && !importer._buffers.contains(path)) return false;
    std::error_code ec;
    return std::filesystem::exists(path, ec);
  }
  static std::string ExpandFilePath(const std::string& path, void*) { return path; }
  static bool ReadFile(std::vector<unsigned char>* pOut, std::string* pError,
                       const std::string& path, void*) {
    try {
      const std::string bytes = ReadRegularFile(path, kMaxSceneBytes, kHolder);
      pOut->assign(bytes.begin(), bytes.end());
      return true;
    } catch (const Error& e) {
      *pError = e.what();
      return false;
    }
  }
  static bool WriteFile(std::string*, const std::string&, const std::vector<unsigned char>&,
                        void*) {
    return false;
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

  // A number of the camera's extras above 0 and at most the limit, when it is there.
  std::optional<double> Extra(std::size_t c, const char* key, const char* unit,
                              double limit) const {
    const tinygltf::Value& extras = _model.cameras[c].extras;
    if (!extras.IsObject() || !extras.Has(key)) return std::nullopt;
    const tinygltf::Value& v = extras.Get(key);
    const double value = v.IsNumber() ? v.GetNumberAsDouble() : std::nan("");
    if (!(value > 0 && value <= limit))
      Fail(At("cameras", c, Cat("extras/", key)),
           Cat("must be a number of ", unit, " above 0",
               limit == kUnbounded ? std::string() : Cat(" and at most ", Number(limit)),
               v.IsNumber() ? Cat(", got ", Number(value)) : std::string()));
    return value;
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
      if (!std::isfinite(o.ymag))
        Fail(At("cameras", c, "orthographic/ymag"), "must be a finite number of metres");
      Length(At("cameras", c, "orthographic/znear"), o.znear, true);
      Far(At("cameras", c, "orthographic/zfar"), o.zfar, o.znear, false);
    }
    Extra(c, kFocalLength, "millimetres", kUnbounded);
    Extra(c, kFilmHeightKey, "millimetres", kUnbounded);
    Extra(c, kTargetDistance, "metres", kUnbounded);
    Extra(c, kZoom, "times", kUnbounded);
    const tinygltf::Value& extras = camera.extras;
    if (extras.IsObject() && extras.Has(kAutoClipping) && !extras.Get(kAutoClipping).IsBool())
      Fail(At("cameras", c, Cat("extras/", kAutoClipping)), "must be true or false");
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
  // Each node's world transform is worked out once and kept, so that cameras deep in a chain of
  // nodes cost no more than cameras side by side (each walked its whole chain: quadratic).
  ORXMathTransformation World(std::size_t i, const std::vector<int>& parents) {
    if (_worlds.empty()) _worlds.resize(_model.nodes.size());
    // Up to the first node whose world is known, or the root.
    std::vector<std::size_t> chain;
    for (std::size_t n = i; !_worlds[n];) {
      if (chain.size() > _model.nodes.size())
        Fail(At("nodes", i), "its parents form a cycle (each is a child of the next)");
      chain.push_back(n);
      if (parents[n] == -1) break;
      n = static_cast<std::size_t>(parents[n]);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      const int parent = parents[*it];
      const ORXMathTransformation local = Local(*it, i);
      _worlds[*it] = parent == -1 ? local : *_worlds[static_cast<std::size_t>(parent)] * local;
    }
    const ORXMathTransformation& world = *_worlds[i];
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

  // A point within the coordinates a scene file accepts; one beyond them by rounding alone (a
  // scene's point at the limit, exported and read back) is moved onto the limit.
  void CheckPoint(std::size_t i, const char* what, ORXMathPoint& p) const {
    for (double* pCoordinate : {&p.x, &p.y, &p.z}) {
      const double magnitude = std::abs(*pCoordinate);
      if (magnitude <= kMaxMillimetres) continue;
      if (!(magnitude <= kMaxMillimetres * (1 + kRounding)))
        Fail(At("nodes", i),
             Cat("puts the camera's ", what, " beyond 1e6 metres (1e9 mm) from the origin"));
      *pCoordinate = std::copysign(kMaxMillimetres, *pCoordinate);
    }
  }

  // The target's distance: see ReadGltfCameras.
  double TargetDistance(std::size_t c, const ORXMathPoint& eye,
                        const ORXMathDirection& sight) const {
    if (const auto d = Extra(c, kTargetDistance, "metres", kUnbounded)) {
      if (!(*d * kMillimetresPerMetre >= kMinTargetDistance))
        Fail(At("cameras", c, Cat("extras/", kTargetDistance)),
             Cat("must be at least ", Number(kMinTargetDistance / kMillimetresPerMetre),
                 " metres (the target ", Number(kMinTargetDistance), " mm from the eye), got ",
                 Number(*d)));
      return *d * kMillimetresPerMetre;
    }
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
    std::string anglePointer;
    if (const auto focal = Extra(c, kFocalLength, "millimetres", kUnbounded)) {
      desc.viewAngle = HalfAngle(
          *focal, Extra(c, kFilmHeightKey, "millimetres", kUnbounded).value_or(kFilmHeight));
      anglePointer = At("cameras", c, Cat("extras/", kFocalLength));
    } else if (perspective) {
      desc.viewAngle = camera.perspective.yfov / 2 / ORXDegreeToRadian;
      anglePointer = At("cameras", c, "perspective/yfov");
    } else {
      desc.viewAngle = kDefaultViewAngle;
    }
    if (const auto angle = InRange(desc.viewAngle, kMinViewAngle, kMaxViewAngle))
      desc.viewAngle = *angle;
    else
      Fail(anglePointer, Cat("gives a half view angle of ", Number(desc.viewAngle),
                             " degrees, which must lie between ", Number(kMinViewAngle), " and ",
                             Number(kMaxViewAngle)));

    desc.projection = perspective ? 0 : 1;
    if (perspective) {
      desc.zoom = Extra(c, kZoom, "times", kUnbounded).value_or(1);
      if (const auto zoom = InRange(desc.zoom, kMinZoom, kMaxZoom))
        desc.zoom = *zoom;
      else
        Fail(At("cameras", c, Cat("extras/", kZoom)),
             Cat("must lie between ", Number(kMinZoom), " and ", Number(kMaxZoom), ", got ",
                 Number(desc.zoom)));
      desc.nearPlane = camera.perspective.znear * kMillimetresPerMetre;
      desc.farPlane = camera.perspective.zfar == 0 ? std::numeric_limits<double>::infinity()
                                                   : camera.perspective.zfar * kMillimetresPerMetre;
    } else {
      // The zoom that shows a half height of ymag at the target's distance.
      const double ymag = camera.orthographic.ymag * kMillimetresPerMetre;
      desc.zoom = ParallelHalfHeight(distance, desc.viewAngle, 1) / ymag;
      if (const auto zoom = InRange(desc.zoom, kMinZoom, kMaxZoom))
        desc.zoom = *zoom;
      else
        Fail(At("cameras", c, "orthographic/ymag"),
             Cat("gives a zoom of ", Number(desc.zoom), " at the target's distance of ",
                 Number(distance), " mm, which must lie between ", Number(kMinZoom), " and ",
                 Number(kMaxZoom)));
      desc.nearPlane = camera.orthographic.znear * kMillimetresPerMetre;
      desc.farPlane = camera.orthographic.zfar * kMillimetresPerMetre;
    }
    const tinygltf::Value& extras = camera.extras;
    desc.autoClipping =
        extras.IsObject() && extras.Has(kAutoClipping) && extras.Get(kAutoClipping).Get<bool>();
    return desc;
  }

  const std::string& _path;
  const SceneDesc& _scene;
  tinygltf::Model _model;
  std::string _base; // the glTF's directory, absolute
  std::set<std::string> _buffers, _images;
  std::vector<std::string> _sideFiles; // the buffers and images named (CheckIndicesAndFiles)
  std::vector<std::optional<ORXMathTransformation>> _worlds; // by node, once worked out
};

} // namespace

std::vector<CameraDesc> ReadGltfCameras(const std::string& path, const SceneDesc& scene,
                                        std::vector<std::string>* pSideFiles,
                                        std::ostream* pProgress) {
  Importer importer(path, scene);
  std::vector<CameraDesc> cameras = importer.Cameras(pProgress);
  if (pSideFiles) *pSideFiles = importer.SideFiles();
  return cameras;
}

} // namespace orxcam
