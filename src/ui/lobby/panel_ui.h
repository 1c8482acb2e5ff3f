#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

/// The three buttons beside level select: the gift-code page, the sign-in page and the mail. A code of the table
/// grants its reward once, and leaves the table for good before it grants.
class PanelUI : public Behaviour {
 public:
  void OnPanel();
  void OpenSign() { Signpage->SetShown(true); }
  void OpenMail() { Mailpage->SetShown(true); }
  /// Redeems the typed code.
  Task<> SetData();
  void Close() { ShowOrClosePage(*back, false); }
  void ShowOrClosePage(PageGroup& page, bool isOn) const;

  Ref<PageGroup> back, Signpage, Mailpage;
  Ref<Button> _button, MailBtn, SignBtn, setData;
  Ref<InputField> inputFile;
  /// The result, on a toast that stays in view when the page has closed and leaves with the words.
  Ref<Text> _text;
  Ref<SceneObject> toast;
  /// Switched on and off with the gift-code page; may be empty.
  Ref<SceneObject> local;
  /// Heard after a code has paid; may be empty.
  Ref<AudioSource> audioSource;
  FIELDS(back, Signpage, Mailpage, _button, MailBtn, SignBtn, setData, inputFile, _text, toast, local, audioSource)

 private:
  void OnEnable() override;
  Routine ShowText(std::string str);
  /// The table's code that the typed one names, whatever the case.
  std::optional<std::string> Match(std::string_view typed) const;

  bool isRedeeming_ = false;
};

/// One mail's button in the list. A press shows the mail, and its receive button marks it received.
class InfoItem : public Behaviour {
 public:
  void initInfo(int id);
  void upBtnInit(bool isRec, int value);

  /// The detail panel, and its receive button, which the items share.
  Ref<SceneObject> obj;
  Ref<Button> receiveBtn;
  /// The mail shown, 0 before.
  int isRece = 0;
};

/// The mail pop-up: a list of the mails of "Mail.xlsx", and a detail panel for one of them. Mail grants nothing.
class MailUI : public Behaviour {
 public:
  void initInfo();
  void updateinfo(int id, InfoItem& item);
  void ClosePanel();
  void ClosePanel1() { itemPanel->SetShown(false); }
  /// Marks the mail shown received.
  void Receive();

  Ref<PageGroup> page;
  Ref<Button> CloseBtn, ItemCloseBtn, receiveBtn;
  /// The parent of the mail buttons.
  Ref<SceneObject> cont;
  Ref<PageGroup> itemPanel;
  /// Where the opened mail's texts are.
  Ref<SceneObject> letter;
  FIELDS(page, CloseBtn, ItemCloseBtn, receiveBtn, cont, itemPanel, letter)

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<InfoItem> shown_;
};
