/*
 * Keeps a form's showing flag in step with its modal run and hands closing and release to the
 * view.
 */
#include "platform/form.h"

#include "base/errors.h"

namespace koyomaru {

int TForm::ShowModal() {
  if (showing_) throw EInvalidOperation("表示されているｳｨﾝﾄﾞｳをﾓｰﾀﾞﾙにすることはできません");
  showing_ = true;
  // Clears the flag even when FormShow or the modal run throws, so that the form can be shown
  // again.
  struct ShowingReset {
    bool& flag;
    ~ShowingReset() { flag = false; }
  } reset{showing_};
  FormShow();
  return view_ ? view_->RunModal() : kModalResultCancel;
}

void TForm::Close() { SetModalResult(kModalResultCancel); }

void TForm::SetModalResult(int result) {
  if (showing_ && view_) view_->EndModal(result);
}

void TForm::Release() {
  if (view_) {
    view_->PostRelease();
  } else {
    delete this;
  }
}

}  // namespace koyomaru
