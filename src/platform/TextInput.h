#pragma once

namespace tessar {

// Qt's Wayland client speaks the compositor's text-input protocol through the input device of
// a seat. A compositor that offers text input but no seat at all (a headless one) makes that
// client read a missing device as soon as a field paints or takes a key. Called before the
// application object is made: on a compositor without a seat, and unless the user chose an
// input method (QT_IM_MODULE), keys go through Qt's own compose input context instead, which
// needs no seat and still composes accented letters.
void chooseTextInput();

} // namespace tessar
