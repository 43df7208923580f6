/*
 * Holds the About box's content and behaviour apart from its window: handlers change captions and
 * colours, open a link or close the form. The constructor settles both links first and then runs
 * FormCreate under a guard, so the links stand even when the version block cannot be read. A click
 * goes through OpenLink, which tries one way of opening after another and throws when none works.
 */
#include "dialogs/about.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "dialogs/about_addresses.h"
#include "dialogs/version_line.h"
#include "platform/exception_boundary.h"

namespace koyomaru {

namespace {

// The number is a fixed mark chosen by the caller, not this file's line: 149 gives "Assertion
// failure (About, 149 行)".
[[noreturn]] void AssertionFailure(int position) {
  char message[80];
  std::snprintf(message, sizeof message, "%s (%s, %d 行)", "Assertion failure", "About", position);
  throw EAssertionFailed(message);
}

}  // namespace

TF_About::TF_About(Component* owner, AboutServices services)
    : TForm(owner), services_(std::move(services)) {
  SetName("F_About");
  const std::filesystem::path executable = services_.executablePath();
  // Reads the label's built-in caption, so it must run before that caption is overwritten below.
  // With an address set the same caption comes back as the label; without one the guide section's
  // label replaces it.
  mailto_ = MakeAboutLink(kReportAddress, Label4.Caption, kReportSection, executable);
  webPage_ = MakeAboutLink(kWebAddress, Label5.Caption, kGuideStart, executable);
  Label4.Caption = mailto_.label;
  ST_Mailto.Caption = mailto_.caption;
  Label5.Caption = webPage_.label;
  ST_KSWWP.Caption = webPage_.caption;
  RunGuarded(ErrorBoxOf(services_.application), [this] { FormCreate(this); });
}

void TF_About::FormCreate(Component*) {
  I_Icon.Picture = services_.icons.Load("MAINICON");
  const VersionParts parts = FileVersionParts(GetProductVersion("FileVersion"));
  const std::string productVersion = GetProductVersion("ProductVersion");
  const std::string line = VersionLine(parts, productVersion);
  L_Copyright.Caption = GetProductVersion("LegalCopyright");
  // Assigned last: when one of the three lookups throws, the version caption stays empty.
  L_Version.Caption = line;
}

std::string TF_About::GetProductVersion(const std::string& key) {
  const std::filesystem::path path = services_.executablePath();
  // The block is read afresh for each key. Read needs a buffer of exactly this size, and a file
  // without a version block gives an empty one.
  std::vector<char> block(services_.versions.InfoSize(path));
  if (!services_.versions.Read(path, block)) AssertionFailure(149);
  std::string value;
  if (!services_.versions.Query(block, "\\StringFileInfo\\041103A4\\" + key, value)) {
    AssertionFailure(152);
  }
  return value;
}

void TF_About::FormMouseMove(Component*) {
  // Undoes the red that a link's own mouse move set, once the pointer is back on the bare form.
  ST_Mailto.FontColor = kLinkBlue;
  ST_KSWWP.FontColor = kLinkBlue;
}

void TF_About::OpenLink(const AboutLink& link) {
  // The navigator needs COM on this thread; where it still fails, the shell may manage.
  if (services_.links.Navigate(link.target) || services_.links.ShellOpen(link.target)) return;
  // A file: address with a section is no file name to the shell where no browser claims it;
  // the guide itself then opens as help opens it, at its start.
  if (!link.document.empty() && services_.links.ShellOpen(link.document)) return;
  throw Exception("リンク先「" + link.shown + "」を開けませんでした");
}

void TF_About::ST_MailtoClick(Component*) { OpenLink(mailto_); }
void TF_About::ST_MailtoMouseDown(Component*) { ST_Mailto.FontColor = kLinkGreen; }
void TF_About::ST_MailtoMouseMove(Component*) { ST_Mailto.FontColor = kLinkRed; }
void TF_About::ST_MailtoMouseUp(Component*) { ST_Mailto.FontColor = kLinkBlue; }

void TF_About::ST_KSWWPClick(Component*) { OpenLink(webPage_); }
void TF_About::ST_KSWWPMouseDown(Component*) { ST_KSWWP.FontColor = kLinkGreen; }
void TF_About::ST_KSWWPMouseMove(Component*) { ST_KSWWP.FontColor = kLinkRed; }
void TF_About::ST_KSWWPMouseUp(Component*) { ST_KSWWP.FontColor = kLinkBlue; }

void TF_About::B_OKClick(Component*) {
  Close();
  Release();
}

}  // namespace koyomaru
