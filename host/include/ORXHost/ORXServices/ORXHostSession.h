// The session state that the reference host's frame, product and catalogue services answer from:
// the frame context and its workbench, the UI-active product, whether the current camera is a
// VMT camera, whether the host gives an initial contextual menu, the list of command headers and
// the message and resource catalogues, the frameworks whose editors are refused, what the
// editability service answers, whether there is an application frame and the activated command.
// The frame's Reset gives every default back.
#pragma once

#include "ORXFrame/ORXCommand.h"
#include "ORXFrame/ORXCommandHeader.h"
#include "ORXFrame/ORXFrmContext.h"
#include "ORXHost/ORXProduct/ORXHostPLM.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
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

  // Resource catalogues: resources by catalogue and key.
  void SetResource(const std::string& catalog, const std::string& key, std::string resource);
  const std::string* FindResource(std::string_view catalog, std::string_view key) const;

  // Frameworks whose editors the host refuses to make (ORXEditorFactory::IsAuthorized).
  void SetFrameworkAuthorized(const std::string& framework, bool authorized);
  bool IsFrameworkAuthorized(std::string_view framework) const;

  // What the editability service answers (S_OK by default): a failed status, a failed lock.
  void SetEditabilityStatus(HRESULT status) { _editabilityStatus = status; }
  HRESULT GetEditabilityStatus() const { return _editabilityStatus; }
  void SetCheckAndLockStatus(HRESULT status) { _lockStatus = status; }
  HRESULT GetCheckAndLockStatus() const { return _lockStatus; }

  // The application frame (present at first).
  void SetHasApplicationFrame(bool has) { _hasApplicationFrame = has; }
  bool HasApplicationFrame() const { return _hasApplicationFrame; }

  // The command selector's activated command; null: none.
  void SetActivatedCommand(ORXCommand* pCommand) { _spActivated = ORXSp(pCommand); }
  ORXCommand* GetActivatedCommand() const { return _spActivated.get(); }

  void Reset();

private:
  ORXHostSession();
  std::optional<ORXFrmContext> _context;
  ORXSp<ORXHostPrdOccurrence> _spUIActive;
  bool _currentCameraVMT = false;
  bool _givesInitialMenu = true;
  std::map<std::string, std::unique_ptr<ORXCommandHeader>, std::less<>> _headers;
  std::map<std::pair<std::string, std::string>, std::string, std::less<>> _messages;
  std::map<std::pair<std::string, std::string>, std::string, std::less<>> _resources;
  std::set<std::string, std::less<>> _refusedFrameworks;
  HRESULT _editabilityStatus = S_OK;
  HRESULT _lockStatus = S_OK;
  bool _hasApplicationFrame = true;
  ORXSp<ORXCommand> _spActivated;
};
