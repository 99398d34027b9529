// The playground behind `orxcam serve`: the scene loaded into the reference host as orxcam loads
// it, one session step at a time as a person's actions arrive, and what the host holds drawn
// and listed for a page. Every call runs host and module code: all on one thread.
//
// A step that fails leaves the state as it was: the scene is built again and the steps that
// succeeded are run again, so that nothing half done stays.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace orxcam {

struct SceneDesc;
class ModuleLoad;

// The answer to one request: an HTTP status, the body and its type. Every error is one JSON line
// {"error": "..."}.
struct Reply {
  int status = 200;
  std::string body;
  // Not "application/json" as such: Chromium is sent those brotli-compressed, which costs more
  // than it saves on a local connection.
  std::string type = "application/json; charset=utf-8";
};
Reply ErrorReply(int status, const std::string& message);

class Playground {
public:
  // Loads the module, reads the scene (warnings on err) (the default one without a file) and builds
  // it; the steps' outputs go to outputDir. The scene's own session is not run: the playground's
  // starts empty. Throws Error (InputError for a bad scene).
  Playground(const std::optional<std::string>& sceneFile, const std::string& modulePath,
             const std::filesystem::path& outputDir, std::ostream& out, std::ostream& err);
  ~Playground();
  Playground(const Playground&) = delete;
  Playground& operator=(const Playground&) = delete;

  // POST /api/step: one session step (JSON); its report lines, or the line the command line
  // gives for it and nothing changed.
  Reply Step(const std::string& body);
  // POST /api/pointer: a pointer action on the main viewer or a dialog page
  // ({"on": "view" | "dialog", ...}), mapped by the host's own geometry and layout to
  // the step it is, which then runs as Step runs it.
  Reply Pointer(const std::string& body);
  // GET: the state as JSON; the main viewer, a camera window or a dialog page as SVG; the model
  // tree; a camera's contextual menu; the session log as a scene file; the representation dump.
  Reply State();
  Reply ViewSvg(const std::string& window);
  Reply DialogSvg(const std::string& page);
  Reply Tree();
  Reply Menu(const std::string& camera);
  Reply Log();
  Reply Dump();

  // The steps run so far.
  const nlohmann::json& Steps() const { return _log; }

private:
  struct Live;
  // The scene built anew and the log's steps run again on it.
  void Rebuild();
  // The session ended and the scene gone.
  void TearDown();
  Reply RunStep(const nlohmann::json& step);
  Reply ViewPointer(const nlohmann::json& request);
  Reply DialogPointer(const nlohmann::json& request);

  std::unique_ptr<ModuleLoad> _spModule;
  std::string _title;        // the scene's name in messages
  std::string _shown;        // and in pictures and dumps (with the glTF files it imports)
  nlohmann::json _sceneFile; // the scene file as read, its session replaced by the log
  std::unique_ptr<SceneDesc> _spDesc;
  std::filesystem::path _outputDir;
  std::vector<std::filesystem::path> _inputs;
  nlohmann::json _log = nlohmann::json::array();
  std::unique_ptr<Live> _spLive;
};

} // namespace orxcam
