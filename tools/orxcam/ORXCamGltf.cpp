/*
 * Gathers coloured lines and markers into one in-memory glTF model and writes it to disk in a
 * single step. WriteGltf drives a Builder: each AddNode call packs the coordinates of one list of
 * primitives into the model's only buffer and puts the new node's index in the caller's list.
 * Write then hangs that list under a root node, which converts units and axes, and places the
 * camera nodes beside it. Elements refer to each other by their index in the model's vectors, so
 * they are only ever appended. AddCameras must come before Write, which completes the model.
 */
#include "ORXCamGltf.h"
#include "ORXCamFile.h"
#include "ORXCamGeometry.h"
#include "ORXCamGltfCameras.h"
#include "ORXCamJson.h"
#include "ORXCamProgress.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <sstream>

namespace orxcam {

namespace {

class Builder {
public:
  // MakePrimitive writes into buffers.front(), so the one buffer has to exist before the first
  // node is added.
  Builder() {
    _model.asset.version = "2.0";
    _model.asset.generator = "orxcam";
    _model.buffers.emplace_back();
  }

  // A node with a mesh of the primitives' segments and markers; nothing when they are empty.
  void AddNode(const std::string& name, const std::vector<Primitive>& primitives,
               std::vector<int>& children) {
    // Grouping by colour gives one mesh primitive, and so one material, per colour and mode,
    // however many polylines share it.
    std::map<Rgba, std::vector<float>> lines, points;
    for (const Primitive& p : primitives) {
      // Marker, Square and Cross all become bare points: the symbol's shape, width and filling are
      // not carried over.
      if (p.kind != Primitive::Kind::Polyline) {
        for (const ORXMathPointf& point : p.points)
          Append(points[p.colour], point);
        continue;
      }
      const std::size_t n = p.points.size();
      // A closed polyline of 4 points gives 4 segments, the last from point 3 back to point 0; an
      // open one gives 3. A closed one of 2 points gives 1, not the same line twice. With no
      // points n - 1 wraps round to a huge number, which is why the loop also tests n >= 2.
      const std::size_t segments = p.closed && n > 2 ? n : n - 1;
      for (std::size_t i = 0; n >= 2 && i < segments; ++i) {
        // Both ends are stored for each segment, because the line mode reads points in independent
        // pairs; inner points therefore appear twice.
        Append(lines[p.colour], p.points[i]);
        Append(lines[p.colour], p.points[(i + 1) % n]);
      }
    }
    tinygltf::Mesh mesh;
    mesh.name = name;
    for (const auto& [colour, coordinates] : lines)
      mesh.primitives.push_back(MakePrimitive(coordinates, TINYGLTF_MODE_LINE, colour));
    for (const auto& [colour, coordinates] : points)
      mesh.primitives.push_back(MakePrimitive(coordinates, TINYGLTF_MODE_POINTS, colour));
    if (mesh.primitives.empty()) return;
    _model.meshes.push_back(mesh);
    tinygltf::Node node;
    node.name = name;
    node.mesh = static_cast<int>(_model.meshes.size() - 1);
    _model.nodes.push_back(node);
    children.push_back(static_cast<int>(_model.nodes.size() - 1));
  }

  // The scene's cameras, beside the root: glTF cameras are placed in metres, unscaled.
  void AddCameras(ORXHostScene& scene) { _cameraNodes = gltf::AddCameraNodes(_model, scene); }

  void Write(const std::string& path, const std::string& title, std::vector<int> children) {
    tinygltf::Node root;
    root.name = title;
    root.children = std::move(children);
    // Millimetres to metres, Z up to Y up (a quarter turn about X).
    root.scale = {0.001, 0.001, 0.001};
    // This is a turn of -90° about X, taking (x, y, z) to (x, z, -y). With the scale, a point 1000
    // mm up at (0, 0, 1000) lands at (0, 1, 0). It must agree with PointToGltf, which places the
    // cameras, or they would no longer line up with the lines.
    root.rotation = {-0.7071067811865476, 0, 0, 0.7071067811865476};
    _model.nodes.push_back(root);
    tinygltf::Scene scene;
    scene.name = title;
    // The root was appended just above, so it is the last node; the camera nodes follow it in the
    // scene's list because they are already in metres with Y up.
    scene.nodes = {static_cast<int>(_model.nodes.size() - 1)};
    scene.nodes.insert(scene.nodes.end(), _cameraNodes.begin(), _cameraNodes.end());
    _model.scenes.push_back(scene);
    _model.defaultScene = 0;
    // Serialized in memory (the buffer embedded), then written as a whole.
    tinygltf::TinyGLTF gltf;
    std::ostringstream text;
    if (!gltf.WriteGltfSceneToStream(&_model, text, true, false))
      throw Error("cannot serialize " + path);
    WriteWholeFile(path, text.str());
  }

private:
  static void Append(std::vector<float>& coordinates, const ORXMathPointf& p) {
    coordinates.insert(coordinates.end(), {p.x, p.y, p.z});
  }

  // Answers the index of the colour's material, creating it on first use, so that all nodes share
  // it. The alpha is part of the key though the name leaves it out.
  int Material(const Rgba& colour) {
    auto it = _materials.find(colour);
    if (it != _materials.end()) return it->second;
    tinygltf::Material material;
    char name[32];
    std::snprintf(name, sizeof name, "rgb(%d,%d,%d)", colour[0], colour[1], colour[2]);
    material.name = name;
    material.pbrMetallicRoughness.baseColorFactor = {colour[0] / 255.0, colour[1] / 255.0,
                                                     colour[2] / 255.0, colour[3] / 255.0};
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.pbrMetallicRoughness.roughnessFactor = 1;
    // Emitting its own colour keeps a line visible whatever the lights; the primitives carry
    // positions only, without normals to shade by.
    material.emissiveFactor = {colour[0] / 255.0, colour[1] / 255.0, colour[2] / 255.0};
    _model.materials.push_back(material);
    const int index = static_cast<int>(_model.materials.size() - 1);
    _materials[colour] = index;
    return index;
  }

  // Appends the coordinates to the buffer and links them up: primitive to accessor to buffer view
  // to bytes. One segment is 2 points, hence 6 floats, 24 bytes and an accessor count of 2. The
  // coordinates must not be empty, which AddNode ensures by creating a colour's entry only when it
  // appends a point.
  tinygltf::Primitive MakePrimitive(const std::vector<float>& coordinates, int mode,
                                    const Rgba& colour) {
    tinygltf::Buffer& buffer = _model.buffers.front();
    // The offset is the size before growing. As only floats go in, it stays a multiple of 4, the
    // alignment glTF asks of float data.
    const std::size_t offset = buffer.data.size();
    buffer.data.resize(offset + coordinates.size() * sizeof(float));
    std::memcpy(buffer.data.data() + offset, coordinates.data(),
                coordinates.size() * sizeof(float));

    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = coordinates.size() * sizeof(float);
    view.target = TINYGLTF_TARGET_ARRAY_BUFFER;
    _model.bufferViews.push_back(view);

    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(_model.bufferViews.size() - 1);
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.type = TINYGLTF_TYPE_VEC3;
    accessor.count = coordinates.size() / 3;
    // glTF requires the bounds of POSITION. They start inverted so that the first point replaces
    // them, and i % 3 selects x, y or z.
    accessor.minValues.assign(3, std::numeric_limits<double>::max());
    accessor.maxValues.assign(3, std::numeric_limits<double>::lowest());
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
      accessor.minValues[i % 3] = std::min(accessor.minValues[i % 3], double(coordinates[i]));
      accessor.maxValues[i % 3] = std::max(accessor.maxValues[i % 3], double(coordinates[i]));
    }
    _model.accessors.push_back(accessor);

    tinygltf::Primitive primitive;
    primitive.attributes["POSITION"] = static_cast<int>(_model.accessors.size() - 1);
    primitive.mode = mode;
    primitive.material = Material(colour);
    return primitive;
  }

  tinygltf::Model _model;
  std::map<Rgba, int> _materials;
  std::vector<int> _cameraNodes;
};

} // namespace

void WriteGltf(ORXHostScene& scene, const std::string& path, const std::string& title,
               const std::optional<ORXMathAxis>& compass, Progress* pProgress) {
  Builder builder;
  std::vector<int> children;
  builder.AddNode("Product", ProductPrimitives(scene), children);
  const ORX3DViewpoint& viewpoint = scene.Viewer().GetMain3DViewpoint();
  for (const ORXRep* pRep : scene.Viewer().GetReps()) {
    // Only shown bag reps are exported; their colour, if they have one, is the fallback for
    // children without their own.
    auto* pBag = dynamic_cast<const ORX3DBagRep*>(pRep);
    if (!pBag || !pBag->IsShown()) continue;
    const Rgba colour = pBag->HasColor() ? pBag->GetColor() : kCameraColour;
    // One node per camera symbol (the children of the cameras container's rep).
    int unnamed = 0;
    // The owners run parallel to the children, so index i means the same symbol in both. A null
    // owner can stand for a null child, which is skipped below, or for a symbol without a camera,
    // which gets a numbered name.
    const std::vector<const ORXHostCamera*> owners = SymbolOwners(*pBag, scene);
    for (std::size_t i = 0; i < owners.size(); ++i) {
      const ORXRep* pChild = pBag->GetChildren()[i];
      if (!pChild) continue;
      builder.AddNode(owners[i] ? owners[i]->GetObjectName()
                                : "symbol " + std::to_string(++unnamed),
                      CollectPrimitives(*pChild, &viewpoint, colour), children);
      if (pProgress) pProgress->Done(i + 1);
    }
  }
  builder.AddNode("Handles", HandlePrimitives(scene, &viewpoint), children);
  if (compass) builder.AddNode("Compass", CompassPrimitives(*compass, &viewpoint), children);
  builder.AddCameras(scene);
  builder.Write(path, title, std::move(children));
}

} // namespace orxcam
