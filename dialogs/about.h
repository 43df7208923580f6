#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/about_links.h"
#include "dialogs/about_services.h"
#include "dialogs/controls.h"
#include "platform/application.h"
#include "platform/form.h"

namespace koyomaru {

// What the About box is built from.
struct AboutServices {
  Application& application;
  IconSource& icons;
  VersionBlockSource& versions;
  LinkOpener& links;
  std::function<std::filesystem::path()> executablePath;
};

inline constexpr Rgb kLinkBlue{0, 0, 255};
inline constexpr Rgb kLinkRed{255, 0, 0};
inline constexpr Rgb kLinkGreen{0, 128, 0};

// Where the links go when no address is set at build time.
inline constexpr GuideSection kReportSection{"report", "問題の報告：",
                                             "問題の報告のしかた（ガイド）"};
inline constexpr GuideSection kGuideStart{"", "使い方：", "使い方ガイド（koyomaru.html）"};

struct ImageIconState {
  std::unique_ptr<Icon> Picture;
};

// A link label: its caption and the colour of its font.
struct LinkLabelState {
  std::string Caption;
  Rgb FontColor = kLinkBlue;
};

// The About box: icon, version line and copyright from the version block, and two links.
class TF_About : public TForm {
 public:
  // Sets the links from the addresses set at build time, then runs FormCreate; an error there
  // goes to the application's error box and the rest of the creation is skipped. The window is
  // attached afterwards with SetView.
  TF_About(Component* owner, AboutServices services);

  ImageIconState I_Icon;
  LabelState L_Copyright{"(C) 2026 The Koyomaru developers"};
  LabelState Label3{"for Windows95/NT4.0"};
  LabelState L_Version;
  LabelState Label4{"Mail to Kestrune :"};
  LabelState Label5{"Kestrune Web Page :"};
  LabelState Label1{"KSW-暦丸くん(爆)"};
  LinkLabelState ST_Mailto;
  LinkLabelState ST_KSWWP;

  void FormCreate(Component* sender);
  void FormMouseMove(Component* sender);
  void ST_MailtoClick(Component* sender);
  void ST_MailtoMouseDown(Component* sender);
  void ST_MailtoMouseMove(Component* sender);
  void ST_MailtoMouseUp(Component* sender);
  void ST_KSWWPClick(Component* sender);
  void ST_KSWWPMouseDown(Component* sender);
  void ST_KSWWPMouseMove(Component* sender);
  void ST_KSWWPMouseUp(Component* sender);
  void B_OKClick(Component* sender);

  // The value of `key` in the version block's string table "041103A4".
  std::string GetProductVersion(const std::string& key);

 private:
  // Opens a link's target; when neither road opens it, raises the error the box shows.
  void OpenLink(const AboutLink& link);

  AboutServices services_;
  AboutLink mailto_;
  AboutLink webPage_;
};

}  // namespace koyomaru
