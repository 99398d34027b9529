/*
 * Writes a scene's representation tree as one JSON object, produced front to back as the tree is
 * walked. WriteRepDump drives it: it first walks the viewer's reps with CountReps, then walks them
 * again through DumpWriter, which recurses into bags and gathered handles. Both walks read the
 * live scene, so the reps must stay unchanged between them for the counts to match what follows.
 * Coordinates pass through small normalising steps, so that equal places give equal text.
 */
#include "ORXCamRepDump.h"
#include "ORXCamFile.h"
#include "ORXCamGeometry.h"
#include "ORXCamJson.h"
#include "ORXCamJsonWriter.h"
#include "ORXCamProgress.h"

#include "ORXManipulation/ORX3DVisuHandle.h"

#include <charconv>
#include <cstdio>
#include <map>

namespace orxcam {

namespace {

// A single-precision coordinate exactly: the shortest decimal that reads back as the same float
// (written as a double in its shortest form, and the float's shortest decimal is one).
double Exact(float v) {
  // For 0.1f, plain widening would give 0.10000000149011612; going through the text "0.1" gives
  // the double 0.1, which the writer can print as briefly. The text has no terminating NUL, so the
  // parse is bounded by end.
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, v);
  double exact = v;
  std::from_chars(text, end, exact);
  // -0 and 0 are the same place.
  return exact == 0 ? 0.0 : exact;
}

// Each method writes one whole value, so inside an object the caller must write the key first.
class DumpWriter : public JsonWriter {
public:
  using JsonWriter::JsonWriter;

  void Point(const ORXMathPointf& p) { Numbers({Exact(p.x), Exact(p.y), Exact(p.z)}); }
  void Vector(const ORXMathVector& v) {
    // These are doubles already and need no shortening; only -0 is turned into 0.
    const auto exact = [](double c) { return c == 0 ? 0.0 : c; };
    Numbers({exact(v.x), exact(v.y), exact(v.z)});
  }
  void Axis(const ORXMathAxis& axis) {
    StartObject();
    Key("origin");
    Vector(axis.origin);
    Key("first");
    Vector(axis.first);
    Key("second");
    Vector(axis.second);
    Key("third");
    Vector(axis.third);
    EndObject();
  }

  // One rep and everything below it; with owners, the children are camera symbols, each named by
  // its camera first (null: a symbol of no camera), and each dumped is counted on the progress.
  void Rep(const ORXRep& rep, const std::vector<const ORXHostCamera*>* pOwners = nullptr,
           const ORXHostCamera* pOwner = nullptr, Progress* pProgress = nullptr) {
    StartObject();
    if (pOwner) {
      Key("camera");
      String(pOwner->GetObjectName());
    }
    Key("kind");
    String(rep.GetKind());
    Key("shown");
    Bool(rep.IsShown());
    if (rep.HasColor()) {
      Key("colour");
      const std::array<int, 4> c = rep.GetColor();
      Numbers({c[0], c[1], c[2], c[3]});
    }
    Key("inheritanceMode");
    Int(rep.GetInheritanceMode());

    // The concrete type picks the keys that follow; a rep that matches no branch keeps just the
    // common keys above.
    if (auto* pPoint = dynamic_cast<const ORX3DPointRep*>(&rep)) {
      Key("symbol");
      Int(pPoint->GetSymbol());
      Key("points");
      StartArray();
      Point(pPoint->GetPoint());
      EndArray();
    } else if (auto* pLine = dynamic_cast<const ORX3DLineRep*>(&rep)) {
      Key("points");
      StartArray();
      Point(pLine->GetStart());
      Point(pLine->GetEnd());
      EndArray();
    } else if (auto* pCustom = dynamic_cast<const ORX3DCustomRep*>(&rep)) {
      Key("primitives");
      StartArray();
      for (const ORX3DCustomRep::Primitive& gp : pCustom->GetPrimitives()) {
        StartObject();
        Key("type");
        Int(gp.gp->GetType());
        Key("closed");
        Bool(gp.gp->IsClosed());
        Key("points");
        StartArray();
        for (const ORXMathPointf& p : gp.gp->GetPoints())
          Point(p);
        EndArray();
        Key("attributes");
        Line([&] {
          // The words go out as hexadecimal strings, not as numbers, so each bit pattern can be
          // read directly.
          for (std::uint32_t w : gp.attributes.words)
            String(Word(w));
        });
        EndObject();
      }
      EndArray();
      Key("boundingSphere");
      StartObject();
      Key("centre");
      Point(pCustom->GetBoundingCentre());
      Key("radius");
      Double(Exact(pCustom->GetBoundingRadius()));
      EndObject();
    } else if (auto* pBag = dynamic_cast<const ORX3DBagRep*>(&rep)) {
      // Tested inside the bag branch, so that a fixed-size group gets its anchor as well as its
      // children.
      if (auto* pFixed = dynamic_cast<const ORX3DFixedSizeNodeGroupRep*>(&rep)) {
        Key("anchor");
        Point(pFixed->GetAnchor());
      }
      Key("children");
      StartArray();
      // Counts the children written, while i counts slots. With children {A, null, B}, B is
      // written with owner slot 2 but reported as the second done, so skipping a null must not
      // shift the owners.
      std::size_t dumped = 0;
      const auto children = pBag->GetChildren();
      for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]) {
          // Neither owners nor progress is handed down: only the direct children of the rep given
          // them are named and counted, not the parts inside a symbol. An index past the end of
          // the owners gives no name.
          Rep(*children[i], nullptr, pOwners && i < pOwners->size() ? (*pOwners)[i] : nullptr);
          if (pProgress) pProgress->Done(++dumped);
        }
      EndArray();
    }
    EndObject();
  }

  // A visual handle: its world position, its rep as the module gave it (fixed-size content
  // unscaled, in the handle's own axes), and the handles it gathers.
  void Handle(ORX3DVisuHandle& handle) {
    StartObject();
    Key("name");
    String(handle.GetName());
    Key("class");
    String(handle.IsA());
    Key("style");
    Int(handle.GetStyle());
    Key("worldPosition");
    Axis(handle.GetWorldPosition());
    if (const ORXRep* pRep = handle.GetRep()) {
      Key("rep");
      Rep(*pRep);
    }
    // Gathered before anything is written, so that the key appears only when at least one child is
    // a visual handle; other commands are passed over.
    std::vector<ORX3DVisuHandle*> children;
    for (ORXCommand* pChild : handle.GetChildren())
      if (auto* pSub = dynamic_cast<ORX3DVisuHandle*>(pChild)) children.push_back(pSub);
    if (!children.empty()) {
      Key("children");
      StartArray();
      for (ORX3DVisuHandle* pSub : children)
        Handle(*pSub);
      EndArray();
    }
    EndObject();
  }

private:
  // Padded to eight digits: 255 becomes "0x000000FF". That is ten characters and a NUL, within the
  // buffer.
  static std::string Word(std::uint32_t w) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(w));
    return text;
  }
};

} // namespace

// The bag counts as well as its contents: a bag holding two reps of another kind adds 1 to its own
// kind and 2 to theirs. Nothing is reset, so one map can gather several trees.
void CountReps(const ORXRep& rep, std::map<std::string, int>& counts) {
  ++counts[rep.GetKind()];
  if (auto* pBag = dynamic_cast<const ORX3DBagRep*>(&rep))
    for (const ORXRep* pChild : pBag->GetChildren())
      if (pChild) CountReps(*pChild, counts);
}

void WriteRepDump(ORXHostScene& scene, const std::string& path, const std::string& title,
                  const std::optional<ORXMathAxis>& compass, Progress* pProgress) {
  float width = 0, height = 0;
  scene.Viewer().GetGraphicSize(width, height);
  // A separate pass, because the counts stand before the reps in the output and the text is
  // written as it goes. The map also keeps the kinds in alphabetical order.
  std::map<std::string, int> counts;
  for (const ORXRep* pRep : scene.Viewer().GetReps())
    if (pRep) CountReps(*pRep, counts);

  OutputFile file(path);
  DumpWriter json(file);
  json.StartObject();
  json.Key("scene");
  json.String(title);
  json.Key("viewer");
  json.StartObject();
  json.Key("width");
  json.Int(static_cast<int>(width));
  json.Key("height");
  json.Int(static_cast<int>(height));
  json.EndObject();
  json.Key("counts");
  json.StartObject();
  for (const auto& [kind, n] : counts) {
    json.Key(kind.c_str());
    json.Int(n);
  }
  json.EndObject();
  json.Key("reps");
  json.StartArray();
  for (const ORXRep* pRep : scene.Viewer().GetReps()) {
    if (!pRep) continue;
    // The cameras container's children are the camera symbols.
    std::vector<const ORXHostCamera*> owners;
    // For a rep that is not a bag the list stays empty, and no child gets a camera name.
    if (auto* pBag = dynamic_cast<const ORX3DBagRep*>(pRep)) owners = SymbolOwners(*pBag, scene);
    json.Rep(*pRep, &owners, nullptr, pProgress);
  }
  json.EndArray();
  std::vector<ORX3DVisuHandle*> handles;
  // Without an ISO, or with no visual handle in it, the list stays empty and the key is left out
  // altogether.
  if (ORXISO* pISO = scene.Editor().GetISO())
    for (const ORXSp<ORXBaseUnknown>& spObject : pISO->GetObjects())
      if (auto* pHandle = dynamic_cast<ORX3DVisuHandle*>(spObject->GetComponent()))
        handles.push_back(pHandle);
  if (!handles.empty()) {
    json.Key("handles");
    json.StartArray();
    for (ORX3DVisuHandle* pHandle : handles)
      json.Handle(*pHandle);
    json.EndArray();
  }
  if (compass) {
    json.Key("compass");
    json.Axis(*compass);
  }
  json.EndObject();
  file.Put('\n');
  // Reached only after the outer object is closed and the final newline is put; an exception
  // thrown earlier skips it.
  file.Commit();
}

} // namespace orxcam
