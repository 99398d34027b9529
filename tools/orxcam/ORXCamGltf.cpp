/*
 * Writes the scene's lines, markers and cameras as one self-contained glTF 2.0 file. WriteGltf
 * gathers primitives for the product, the camera symbols, the handles and the compass, and passes
 * each group to GltfWriter, which sorts it by colour into meshes. Objects refer to one another by
 * index, and those indices rest on order alone: buffer views, accessors and mesh primitives are
 * numbered by walking the kept meshes in the same way. The calls must therefore run in this order:
 * the constructor, any number of AddNode, then Finish once.
 */
#include "ORXCamGltf.h"
#include "ORXCamFile.h"
#include "ORXCamGeometry.h"
#include "ORXCamGltfCameras.h"
#include "ORXCamJson.h"
#include "ORXCamJsonWriter.h"
#include "ORXCamProgress.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

// tinygltf's base64 encoder: its library exports it, its header declares it only for the
// implementation.
namespace tinygltf {
std::string base64_encode(unsigned char const* bytes, unsigned int length);
}

namespace orxcam {

namespace {

constexpr int kModeLines = 1, kModePoints = 0;     // glTF's primitive modes
constexpr int kFloat = 5126, kArrayBuffer = 34962; // componentType, bufferView target
constexpr const char* kDataUri = "data:application/octet-stream;base64,";

// The JSON is written as the geometry is made: the embedded buffer first, each node's coordinates
// encoded as they come; what the other sections need of each node is kept (offsets, counts,
// bounds), and they are written at the end.
class GltfWriter {
public:
  // Leaves the document's outer object open for the sections that follow. The camera names are
  // taken before any mesh exists, so a mesh that wants the same name is the one that gets a
  // number.
  GltfWriter(ORXHostScene& scene, const std::string& path)
      : _scene(scene), _file(path), _json(_file) {
    _json.StartObject();
    _json.Key("asset");
    _json.StartObject();
    _json.Key("generator");
    _json.String("orxcam");
    _json.Key("version");
    _json.String("2.0");
    _json.EndObject();
    // The cameras' names are their nodes' own: the other nodes get names of their own.
    for (const ORXSp<ORXHostCamera>& spCamera : scene.CameraList())
      _cameraNames.push_back(UniqueName(spCamera->GetObjectName()));
  }

  // The node's name for the symbol of a camera (given by its index in the scene's list).
  std::string SymbolName(std::size_t camera) const { return _cameraNames[camera] + " symbol"; }

  // A node with a mesh of the primitives' segments and markers; nothing when they are empty.
  void AddNode(const std::string& name, const std::vector<Primitive>& primitives) {
    // A glTF primitive has one mode and one material, so segments and points are gathered apart,
    // by colour. A node with red and blue lines and red markers gives three primitives.
    std::map<Rgba, std::vector<float>> lines, points;
    for (const Primitive& p : primitives) {
      // Markers, squares and crosses all become bare points here; their shape, width and fill are
      // not carried over.
      if (p.kind != Primitive::Kind::Polyline) {
        for (const ORXMathPointf& point : p.points)
          Append(points[p.colour], point);
        continue;
      }
      const std::size_t n = p.points.size();
      // Three points give two segments, or three when closed (0-1, 1-2, 2-0); two closed points
      // still give one. With no points n - 1 wraps round to a huge number, and the loop's n >= 2
      // test is what stops it.
      const std::size_t segments = p.closed && n > 2 ? n : n - 1;
      for (std::size_t i = 0; n >= 2 && i < segments; ++i) {
        Append(lines[p.colour], p.points[i]);
        Append(lines[p.colour], p.points[(i + 1) % n]);
      }
    }
    // Tested before UniqueName, so that an empty group uses up no name.
    if (lines.empty() && points.empty()) return;
    Mesh mesh{UniqueName(name), {}};
    for (const auto& [colour, coordinates] : lines)
      mesh.primitives.push_back(Add(coordinates, kModeLines, colour));
    for (const auto& [colour, coordinates] : points)
      mesh.primitives.push_back(Add(coordinates, kModePoints, colour));
    _meshes.push_back(std::move(mesh));
  }

  // Writes the sections that depend on the complete list of meshes, then ends the document. No
  // node can be added afterwards, as the buffer's string is closed here.
  void Finish(const std::string& title, const gltf::KeptByCamera* pKept) {
    if (_bytes > 0) {
      // Flushes what is left of the base64 text before the quote that ends the URI string opened
      // in Add. The length is known only now, so it follows the data.
      Encode(true);
      _file.Put('"');
      _json.Key("byteLength");
      _json.Uint64(_bytes);
      _json.EndObject();
      _json.EndArray();
    }
    WriteViewsAndAccessors();
    WriteMaterials();
    WriteMeshes();
    const std::size_t cameras = _scene.CameraList().size();
    if (cameras > 0) {
      _json.Key("cameras");
      _json.StartArray();
      gltf::WriteCameras(_json, _scene, pKept);
      _json.EndArray();
    }
    // The meshes' nodes, the cameras' and last the root, which holds the meshes' nodes: the
    // cameras are placed in metres, unscaled, beside it.
    _json.Key("nodes");
    _json.StartArray();
    for (const Mesh& mesh : _meshes) {
      _json.StartObject();
      _json.Key("name");
      _json.String(mesh.name);
      _json.Key("mesh");
      // The mesh's index is its position in the vector; mesh nodes come first, so node i shows
      // mesh i.
      _json.Int(static_cast<int>(&mesh - _meshes.data()));
      _json.EndObject();
    }
    for (std::size_t i = 0; i < cameras; ++i)
      gltf::WriteCameraNode(_json, *_scene.CameraList()[i], _cameraNames[i], static_cast<int>(i));
    // With three meshes and two cameras, nodes 0 to 2 are the meshes, 3 and 4 the cameras, and 5
    // is the root.
    const int root = static_cast<int>(_meshes.size() + cameras);
    _json.StartObject();
    _json.Key("name");
    _json.String(UniqueName(title));
    // Left out when there are no meshes, since glTF does not allow an empty children array.
    if (!_meshes.empty()) {
      _json.Key("children");
      _json.Line([&] {
        for (std::size_t i = 0; i < _meshes.size(); ++i)
          _json.Int(static_cast<int>(i));
      });
    }
    // Millimetres to metres, Z up to Y up (a quarter turn about X).
    _json.Key("rotation");
    // A quaternion in the order x, y, z, w: minus 90 degrees about X, taking (x, y, z) to (x, z,
    // -y). With the scale below, the point (1000, 2000, 3000) in millimetres lands at (1, 3, -2)
    // in metres.
    _json.Numbers({-0.7071067811865476, 0.0, 0.0, 0.7071067811865476});
    _json.Key("scale");
    _json.Numbers({0.001, 0.001, 0.001});
    _json.EndObject();
    _json.EndArray();
    _json.Key("scene");
    _json.Int(0);
    _json.Key("scenes");
    _json.StartArray();
    _json.StartObject();
    _json.Key("name");
    _json.String(title);
    _json.Key("nodes");
    // The cameras are listed beside the root, not under it, so its scale and rotation do not reach
    // them. In the example of three meshes and two cameras the list is 5, 3, 4.
    _json.Line([&] {
      _json.Int(root);
      for (std::size_t i = 0; i < cameras; ++i)
        _json.Int(static_cast<int>(_meshes.size() + i));
    });
    _json.EndObject();
    _json.EndArray();
    _json.EndObject();
    _file.Put('\n');
    // Comes last, so that an exception thrown while writing leaves the file uncommitted.
    _file.Commit();
  }

private:
  // One primitive's coordinates in the buffer: its accessor's and buffer view's figures.
  struct Part {
    int mode, material;
    std::uint64_t offset;
    std::uint32_t count;
    float min[3], max[3];
  };
  struct Mesh {
    std::string name;
    std::vector<Part> primitives;
  };

  static void Append(std::vector<float>& coordinates, const ORXMathPointf& p) {
    coordinates.insert(coordinates.end(), {p.x, p.y, p.z});
  }

  // The name, or the name with " 2", " 3", ... when a node has it already.
  std::string UniqueName(const std::string& name) {
    // Numbered names are tested too: if "A" and "A 2" are both taken, the next "A" becomes "A 3".
    std::string unique = name;
    for (int n = 2; _names.contains(unique); ++n)
      unique = name + " " + std::to_string(n);
    _names.insert(unique);
    return unique;
  }

  int Material(const Rgba& colour) {
    // The map's size is read before the insertion, so a new colour gets the next free index, which
    // is also its place in _materialOrder. A known colour keeps its old index.
    const auto [it, added] = _materials.emplace(colour, static_cast<int>(_materials.size()));
    if (added) _materialOrder.push_back(colour);
    return it->second;
  }

  Part Add(const std::vector<float>& coordinates, int mode, const Rgba& colour) {
    // The offset is the buffer's length before this part is added. The coordinates must not be
    // empty, or the bounds would stay at their starting extremes; AddNode ensures this, as it
    // creates a colour's entry only when it appends a point.
    Part part{
        mode, Material(colour), _bytes, static_cast<std::uint32_t>(coordinates.size() / 3), {}, {}};
    std::fill(part.min, part.min + 3, std::numeric_limits<float>::max());
    std::fill(part.max, part.max + 3, std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
      part.min[i % 3] = std::min(part.min[i % 3], coordinates[i]);
      part.max[i % 3] = std::max(part.max[i % 3], coordinates[i]);
    }
    // The first part opens the buffer and its URI string, which stays open across later AddNode
    // calls. Until Finish closes it, nothing but base64 text may go to the file.
    if (_bytes == 0) {
      _json.Key("buffers");
      _json.StartArray();
      _json.StartObject();
      _json.Key("uri");
      _json.RawStringStart();
      _file.Put('"');
      _file.Write(kDataUri);
    }
    const std::size_t size = coordinates.size() * sizeof(float);
    const std::size_t old = _pending.size();
    _pending.resize(old + size);
    std::memcpy(_pending.data() + old, coordinates.data(), size);
    // Grows by 12 bytes a point, so every offset is a multiple of 4, as glTF requires for float
    // data.
    _bytes += size;
    Encode(false);
    return part;
  }

  // Encodes the pending bytes in whole groups of three (all of them at the end).
  void Encode(bool all) {
    constexpr std::size_t kChunk = 3 << 14;
    // Small parts wait until 49152 bytes have gathered, which is 4096 points and gives 65536
    // characters.
    if (!all && _pending.size() < kChunk) return;
    // Three bytes make exactly four characters. A cut elsewhere would put padding in the middle of
    // the text, where base64 allows it only at the end.
    const std::size_t whole = all ? _pending.size() : _pending.size() / 3 * 3;
    _file.Write(tinygltf::base64_encode(_pending.data(), static_cast<unsigned>(whole)));
    _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(whole));
  }

  void WriteViewsAndAccessors() {
    if (_bytes == 0) return;
    _json.Key("bufferViews");
    _json.StartArray();
    for (const Mesh& mesh : _meshes)
      for (const Part& part : mesh.primitives) {
        _json.StartObject();
        _json.Key("buffer");
        _json.Int(0);
        if (part.offset > 0) {
          _json.Key("byteOffset");
          _json.Uint64(part.offset);
        }
        _json.Key("byteLength");
        // Widened to 64 bits before multiplying, so that a large count cannot overflow. Two points
        // take 24 bytes.
        _json.Uint64(std::uint64_t(part.count) * 3 * sizeof(float));
        _json.Key("target");
        _json.Int(kArrayBuffer);
        _json.EndObject();
      }
    _json.EndArray();
    _json.Key("accessors");
    _json.StartArray();
    // Each part has one view and one accessor with the same index, so this loop must visit the
    // parts in the order of the loop above.
    int view = 0;
    for (const Mesh& mesh : _meshes)
      for (const Part& part : mesh.primitives) {
        _json.StartObject();
        _json.Key("bufferView");
        _json.Int(view++);
        _json.Key("componentType");
        _json.Int(kFloat);
        _json.Key("count");
        _json.Uint64(part.count);
        _json.Key("type");
        _json.String("VEC3");
        _json.Key("min");
        // glTF requires bounds for positions. A double holds each float exactly, so widening does
        // not shift them.
        _json.Numbers<double>({part.min[0], part.min[1], part.min[2]});
        _json.Key("max");
        _json.Numbers<double>({part.max[0], part.max[1], part.max[2]});
        _json.EndObject();
      }
    _json.EndArray();
  }

  void WriteMaterials() {
    if (_materialOrder.empty()) return;
    _json.Key("materials");
    _json.StartArray();
    // Walks the order of first use, not the map, which is sorted by colour and would not match the
    // indices kept in the parts.
    for (const Rgba& c : _materialOrder) {
      char name[32];
      std::snprintf(name, sizeof name, "rgb(%d,%d,%d)", c[0], c[1], c[2]);
      _json.StartObject();
      _json.Key("name");
      _json.String(name);
      _json.Key("pbrMetallicRoughness");
      _json.StartObject();
      _json.Key("baseColorFactor");
      _json.Numbers({c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, c[3] / 255.0});
      _json.Key("metallicFactor");
      _json.Double(0);
      _json.EndObject();
      // The colour is emitted as well as reflected, so it shows even in a scene without lights.
      _json.Key("emissiveFactor");
      _json.Numbers({c[0] / 255.0, c[1] / 255.0, c[2] / 255.0});
      _json.EndObject();
    }
    _json.EndArray();
  }

  void WriteMeshes() {
    if (_meshes.empty()) return;
    _json.Key("meshes");
    _json.StartArray();
    // Counts on across meshes: if the first mesh has two primitives, the second mesh starts at
    // accessor 2.
    int accessor = 0;
    for (const Mesh& mesh : _meshes) {
      _json.StartObject();
      _json.Key("name");
      _json.String(mesh.name);
      _json.Key("primitives");
      _json.StartArray();
      for (const Part& part : mesh.primitives) {
        _json.StartObject();
        _json.Key("attributes");
        _json.StartObject();
        _json.Key("POSITION");
        _json.Int(accessor++);
        _json.EndObject();
        _json.Key("material");
        _json.Int(part.material);
        _json.Key("mode");
        _json.Int(part.mode);
        _json.EndObject();
      }
      _json.EndArray();
      _json.EndObject();
    }
    _json.EndArray();
  }

  // Members are initialised in the order declared: _json is built on _file, so it must stay below
  // it.
  ORXHostScene& _scene;
  OutputFile _file;
  JsonWriter _json;
  std::vector<std::string> _cameraNames;
  std::set<std::string> _names;
  std::vector<Mesh> _meshes;
  std::map<Rgba, int> _materials;
  std::vector<Rgba> _materialOrder;
  std::uint64_t _bytes = 0;            // the buffer's length so far
  std::vector<unsigned char> _pending; // bytes not yet encoded
};

} // namespace

void WriteGltf(ORXHostScene& scene, const std::string& path, const std::string& title,
               const std::optional<ORXMathAxis>& compass, Progress* pProgress,
               const gltf::KeptByCamera* pKept) {
  GltfWriter writer(scene, path);
  writer.AddNode("Product", ProductPrimitives(scene));
  const ORX3DViewpoint& viewpoint = scene.Viewer().GetMain3DViewpoint();
  std::unordered_map<const ORXHostCamera*, std::size_t> cameraIndex;
  for (std::size_t i = 0; i < scene.CameraList().size(); ++i)
    cameraIndex.emplace(scene.CameraList()[i].get(), i);
  for (const ORXRep* pRep : scene.Viewer().GetReps()) {
    auto* pBag = dynamic_cast<const ORX3DBagRep*>(pRep);
    // The children are collected one by one, so Collect never sees the container itself; its
    // visibility and colour have to be applied here.
    if (!pBag || !pBag->IsShown()) continue;
    const Rgba colour = pBag->HasColor() ? pBag->GetColor() : kCameraColour;
    // One node per camera symbol (the children of the cameras container's rep).
    int unnamed = 0;
    const std::vector<const ORXHostCamera*> owners = SymbolOwners(*pBag, scene);
    for (std::size_t i = 0; i < owners.size(); ++i) {
      const ORXRep* pChild = pBag->GetChildren()[i];
      if (!pChild) continue;
      // A child without a known owner has a null entry, which is not found in the map, and gets a
      // numbered name instead. The numbers restart with each container, so a second "symbol 1" is
      // turned into "symbol 1 2" by UniqueName.
      const auto owner = cameraIndex.find(owners[i]);
      writer.AddNode(owner != cameraIndex.end() ? writer.SymbolName(owner->second)
                                                : "symbol " + std::to_string(++unnamed),
                     CollectPrimitives(*pChild, &viewpoint, colour));
      // Reports the child's position in its container, so null children passed over earlier are
      // counted too.
      if (pProgress) pProgress->Done(i + 1);
    }
  }
  writer.AddNode("Handles", HandlePrimitives(scene, &viewpoint));
  if (compass) writer.AddNode("Compass", CompassPrimitives(*compass, &viewpoint));
  writer.Finish(title, pKept);
}

} // namespace orxcam
