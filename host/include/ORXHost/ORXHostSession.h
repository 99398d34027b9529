// The session state that the reference host's frame, product and catalogue services answer from:
// the frame context and its workbench, the UI-active product, whether the current camera is a
// VMT camera, whether the host gives an initial contextual menu, the list of command headers and
// the message catalogues. The frame's Reset gives every default back.
#pragma once

#include "ORXFrame/ORXCommandHeader.h"
#include "ORXFrame/ORXFrmContext.h"
#include "ORXHost/ORXHostPLM.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class ORX_HOST_API ORXHostSession {
public:
  static ORXHostSession& Get();
  static constexpr const char* DEFAULT_WORKBENCH = "ORXRenderWorkbench";

  // The frame context (present at first, in the default workbench).
  void SetWorkbench(std::string name);
  void RemoveContext() { _context.reset(); }
  ORXFrmContext* GetContext() { return _context ? &*_context : nullptr; }

  // Makes a product UI-active whose active "Rendering" representation holds the container;
  // gives the occurrence.
  ORXHostPrdOccurrence* MakeUIActive(ORXHostContainer* pCameras);
  // Null: no UI-active product.
  void SetUIActiveProduct(ORXHostPrdOccurrence* pProduct) { _spUIActive = ORXSp(pProduct); }
  ORXHostPrdOccurrence* GetUIActiveProduct() const { return _spUIActive.get(); }

  void SetCurrentCameraVMT(bool vmt) { _currentCameraVMT = vmt; }
  bool IsCurrentCameraVMT() const { return _currentCameraVMT; }

  void SetGivesInitialContextualMenu(bool gives) { _givesInitialMenu = gives; }
  bool GivesInitialContextualMenu() const { return _givesInitialMenu; }

  // Command headers by name.
  ORXCommandHeader& AddHeader(const std::string& name, const std::string& commandName,
                              const std::string& title = {});
  void RemoveHeader(std::string_view name);
  ORXCommandHeader* FindHeader(std::string_view name) const;

  // Message catalogues: texts by catalogue and key.
  void SetMessage(const std::string& catalog, const std::string& key, std::string text);
  void RemoveMessage(const std::string& catalog, const std::string& key);
  const std::string* FindMessage(std::string_view catalog, std::string_view key) const;

  void Reset();

private:
  ORXHostSession();
  std::optional<ORXFrmContext> _context;
  ORXSp<ORXHostPrdOccurrence> _spUIActive;
  bool _currentCameraVMT = false;
  bool _givesInitialMenu = true;
  std::map<std::string, std::unique_ptr<ORXCommandHeader>, std::less<>> _headers;
  std::map<std::pair<std::string, std::string>, std::string, std::less<>> _messages;
};
