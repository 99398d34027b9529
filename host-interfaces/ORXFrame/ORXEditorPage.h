// A page of the property dialog: the frame an editor builds its content in, with the page's
// modification flag. The flag keeps the platform's numbering: 0 the page has changes to apply,
// 1 it has none (a new page has none).
#pragma once

#include "ORXDialog/ORXDialog.h"

class ORX_HOST_API ORXEditorPage : public ORXImplements<ORXEditorPage, ORXDlgFrame> {
public:
  static constexpr ORXClassInfo Info{"ORXEditorPage", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXDlgFrame;

  ORXEditorPage(ORXDialog* pParent, const char* name, unsigned long style)
      : ORXImplements(pParent, name, style) {}
  void SetPageModification(int flag) { _flag = flag; }
  int GetPageModification() const { return _flag; }
  bool IsModified() const { return _flag == 0; }

protected:
  ~ORXEditorPage() override = default;

private:
  int _flag = 1;
};
