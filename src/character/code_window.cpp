// The window for entering a code. There are no codes, so nothing leads to it and submitting changes nothing.
#include "character/character_scene.h"
#include "character/clear_record.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "ui/window_manager.h"

namespace {

using GSD::CODEWND;

struct CodeInputScript : Component {
  int CodeNO = 0;  // the kind of code; the first comes with a notice

  void CodeBtnClick() {
    CODEWND->set_active(true);
    CODEWND->child("coded_tyuui")->show(CodeNO == 1);
  }

  void SubmitBtn() {}
  void CloseBtn() { CODEWND->set_active(false); }
};

const bool kWindow = scene_window({.name = "CODEWND", .node = &CODEWND});
const bool kClearCheck = handler("ContinueObject::CLEAR_CHECK_FUNC", ContinueObject::CLEAR_CHECK_FUNC);
const bool kClearCode = handler("ClearCodeScript::CLEAR_CODE_WNDOPEN", [] {});
const auto kButtons = component<CodeInputScript>("CodeInputScript")
                          .field("CodeNO", &CodeInputScript::CodeNO)
                          .handler("CodeBtnClick", &CodeInputScript::CodeBtnClick)
                          .handler("SubmitBtn", &CodeInputScript::SubmitBtn)
                          .handler("CloseBtn", &CodeInputScript::CloseBtn);

}  // namespace
