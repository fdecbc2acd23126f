/*
 * Fills a count dialog from its options, with or without a footer, and hands the chosen count to
 * the caller's handler.
 */
#include "ui/alert/OneKeyUseAlert.h"

#include "ui/loaders/PSwfBitmap.h"

OneKeyUseAlert::OneKeyUseAlert(OneKeyUseOptions options)
    : CountDialog(options.title, options.height), onConfirm_(std::move(options.onConfirm)) {
  addImage({30, 70}, "assets/images/img/youhua/tips_zmqxz.png");
  addChooser(130, options.start, options.maximum);
  if (options.footer) addFooter(options.resource, options.unitPrice, options.held);
}

void OneKeyUseAlert::dispose() {
  // Frees what the handler has captured, even while someone still holds the dialog.
  onConfirm_ = nullptr;
  CountDialog::dispose();
}

void OneKeyUseAlert::confirm(int count) {
  forceClose();
  if (const auto handler = onConfirm_) handler(count);
}
