/*
 * Turns the main viewer's representation tree, the editor's handles and the compass into JSON text
 * and writes it to a file. DumpViewer has DumpRep build a node for each top-level rep, recursing
 * through bags, then puts camera names on the child nodes and lets CountReps tally the same tree.
 * WriteRepDump serialises the result and passes it through Compact before writing. The JSON type
 * keeps keys in the order they are inserted, so the order of the assignments is the order in the
 * file.
 */
#include "ORXCamRepDump.h"
#include "ORXCamFile.h"
#include "ORXCamGeometry.h"
#include "ORXCamJson.h"
#include "ORXCamProgress.h"

#include "ORXManipulation/ORX3DVisuHandle.h"

#include <charconv>
#include <cstdio>
#include <map>

namespace orxcam {

namespace {

// A single-precision coordinate exactly: the shortest decimal that reads back as the same float
// (nlohmann writes a double in its shortest form, and the float's shortest decimal is one).
double Exact(float v) {
  // The float 0.1f prints as "0.1" and reads back as the double 0.1; widening it directly would
  // put 0.10000000149011612 in the dump.
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, v);
  double exact = v;
  std::from_chars(text, end, exact);
  // -0 and 0 are the same place.
  return exact == 0 ? 0.0 : exact;
}

nlohmann::ordered_json Point(const ORXMathPointf& p) {
  return nlohmann::ordered_json::array({Exact(p.x), Exact(p.y), Exact(p.z)});
}

// Needs no shortest-decimal step, unlike Point: the components go out as doubles, with only -0
// turned into 0.
nlohmann::ordered_json Vector(const ORXMathVector& v) {
  auto exact = [](double c) { return c == 0 ? 0.0 : c; };
  return nlohmann::ordered_json::array({exact(v.x), exact(v.y), exact(v.z)});
}

nlohmann::ordered_json Axis(const ORXMathAxis& axis) {
  return {{"origin", Vector(axis.origin)},
          {"first", Vector(axis.first)},
          {"second", Vector(axis.second)},
          {"third", Vector(axis.third)}};
}

std::string Word(std::uint32_t w) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(w));
  return text;
}

// A visual handle: its world position, its rep as the module gave it (fixed-size content unscaled,
// in the handle's own axes), and the handles it gathers.
nlohmann::ordered_json DumpHandle(ORX3DVisuHandle& handle) {
  nlohmann::ordered_json node = {{"name", handle.GetName()},
                                 {"class", handle.IsA()},
                                 {"style", handle.GetStyle()},
                                 {"worldPosition", Axis(handle.GetWorldPosition())}};
  if (const ORXRep* pRep = handle.GetRep()) node["rep"] = DumpRep(*pRep);
  // A child command that is not a visual handle is left out together with whatever it gathers, and
  // a handle with no visual children gets no "children" key.
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  for (ORXCommand* pChild : handle.GetChildren())
    if (auto* pSub = dynamic_cast<ORX3DVisuHandle*>(pChild)) children.push_back(DumpHandle(*pSub));
  if (!children.empty()) node["children"] = children;
  return node;
}

} // namespace

// A bag counts as a rep itself: one holding two points adds 1 to its own kind and 2 to the points'
// kind. Null children add nothing.
void CountReps(const ORXRep& rep, std::map<std::string, int>& counts) {
  ++counts[rep.GetKind()];
  if (auto* pBag = dynamic_cast<const ORX3DBagRep*>(&rep))
    for (const ORXRep* pChild : pBag->GetChildren())
      if (pChild) CountReps(*pChild, counts);
}

nlohmann::ordered_json DumpRep(const ORXRep& rep, Progress* pProgress) {
  nlohmann::ordered_json node = {{"kind", rep.GetKind()}, {"shown", rep.IsShown()}};
  if (rep.HasColor()) node["colour"] = rep.GetColor();
  node["inheritanceMode"] = rep.GetInheritanceMode();

  if (auto* pPoint = dynamic_cast<const ORX3DPointRep*>(&rep)) {
    node["symbol"] = pPoint->GetSymbol();
    node["points"] = nlohmann::ordered_json::array({Point(pPoint->GetPoint())});
  } else if (auto* pLine = dynamic_cast<const ORX3DLineRep*>(&rep)) {
    node["points"] =
        nlohmann::ordered_json::array({Point(pLine->GetStart()), Point(pLine->GetEnd())});
  } else if (auto* pCustom = dynamic_cast<const ORX3DCustomRep*>(&rep)) {
    nlohmann::ordered_json primitives = nlohmann::ordered_json::array();
    for (const ORX3DCustomRep::Primitive& gp : pCustom->GetPrimitives()) {
      nlohmann::ordered_json points = nlohmann::ordered_json::array();
      for (const ORXMathPointf& p : gp.gp->GetPoints())
        points.push_back(Point(p));
      primitives.push_back(
          {{"type", gp.gp->GetType()},
           {"closed", gp.gp->IsClosed()},
           {"points", points},
           {"attributes", {Word(gp.attributes.words[0]), Word(gp.attributes.words[1])}}});
    }
    node["primitives"] = primitives;
    node["boundingSphere"] = {{"centre", Point(pCustom->GetBoundingCentre())},
                              {"radius", Exact(pCustom->GetBoundingRadius())}};
  } else if (auto* pBag = dynamic_cast<const ORX3DBagRep*>(&rep)) {
    // A fixed-size group is dumped as a bag with an anchor in addition, so its children still
    // follow below.
    if (auto* pFixed = dynamic_cast<const ORX3DFixedSizeNodeGroupRep*>(&rep))
      node["anchor"] = Point(pFixed->GetAnchor());
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const ORXRep* pChild : pBag->GetChildren())
      if (pChild) {
        // The progress is not handed down: Done takes a running total, and a nested bag starting
        // again from 1 would set the percentage back.
        children.push_back(DumpRep(*pChild));
        if (pProgress) pProgress->Done(children.size());
      }
    node["children"] = std::move(children);
  }
  return node;
}

nlohmann::ordered_json DumpViewer(ORXHostScene& scene, const std::string& title,
                                  const std::optional<ORXMathAxis>& compass, Progress* pProgress) {
  float width = 0, height = 0;
  scene.Viewer().GetGraphicSize(width, height);
  nlohmann::ordered_json reps = nlohmann::ordered_json::array();
  // Being a sorted map, it lists the kinds by name in the dump, whatever order the reps come in.
  std::map<std::string, int> counts;
  for (const ORXRep* pRep : scene.Viewer().GetReps()) {
    if (!pRep) continue;
    nlohmann::ordered_json node = DumpRep(*pRep, pProgress);
    // The cameras container's children are the camera symbols.
    if (auto* pBag = dynamic_cast<const ORX3DBagRep*>(pRep)) {
      const std::vector<const ORXHostCamera*> owners = SymbolOwners(*pBag, scene);
      nlohmann::ordered_json& children = node["children"];
      // Two indices are needed because DumpRep skips null children: child runs over the bag's own
      // list, i over the JSON array. With children A, null, B, the node for B is at i = 1 while
      // child is 2. This relies on owners running parallel to GetChildren().
      std::size_t i = 0;
      for (std::size_t child = 0; child < owners.size(); ++child) {
        if (!pBag->GetChildren()[child]) continue;
        if (const ORXHostCamera* pOwner = owners[child]) {
          // Starting a new object with the name and merging the old keys after it puts "camera"
          // first; assigning it to the existing node would append it last.
          nlohmann::ordered_json named = {{"camera", pOwner->GetObjectName()}};
          named.update(std::move(children[i]));
          children[i] = std::move(named);
        }
        ++i;
      }
    }
    CountReps(*pRep, counts);
    reps.push_back(std::move(node));
  }
  nlohmann::ordered_json dump = {
      {"scene", title},
      {"viewer", {{"width", static_cast<int>(width)}, {"height", static_cast<int>(height)}}},
      {"counts", counts},
      {"reps", reps}};
  nlohmann::ordered_json handles = nlohmann::ordered_json::array();
  if (ORXISO* pISO = scene.Editor().GetISO())
    for (const ORXSp<ORXBaseUnknown>& spObject : pISO->GetObjects())
      if (auto* pHandle = dynamic_cast<ORX3DVisuHandle*>(spObject->GetComponent()))
        handles.push_back(DumpHandle(*pHandle));
  if (!handles.empty()) dump["handles"] = handles;
  if (compass) dump["compass"] = Axis(*compass);
  return dump;
}

// Indented JSON with each array of plain values (a point, a colour) on one line.
std::string Compact(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only an opening bracket looks ahead, to the next bracket: each character is read at most
    // twice.
    const std::size_t close =
        text[i] == '[' ? text.find_first_of("[]{}", i + 1) : std::string::npos;
    // The next bracket closes this one, so nothing is nested: a point spread over five lines
    // becomes [1, 2, 3]. If another bracket opens first, only this character is copied and the
    // inner arrays are tried in turn.
    if (close != std::string::npos && text[close] == ']') {
      bool inString = false;
      for (std::size_t j = i; j <= close; ++j) {
        const char c = text[j];
        if (c == '"') inString = !inString;
        if (!inString && (c == '\n' || c == ' ')) continue;
        out += c;
        if (!inString && c == ',') out += ' ';
      }
      i = close;
      continue;
    }
    out += text[i];
  }
  return out;
}

void WriteRepDump(ORXHostScene& scene, const std::string& path, const std::string& title,
                  const std::optional<ORXMathAxis>& compass, Progress* pProgress) {
  // The whole text is built before the file is touched, so an exception while dumping, such as the
  // library's on a name that is not valid UTF-8, leaves the path as it was.
  std::string text = Compact(DumpViewer(scene, title, compass, pProgress).dump(2));
  text += '\n';
  WriteWholeFile(path, text);
}

} // namespace orxcam
