#pragma once

class QStyle;

namespace tessar {

// The look of the program's controls: the Fusion style, with
// - a clearly visible focus rectangle on buttons, check boxes and radio buttons, always drawn
//   and as thick as the control's text is large, so it scales with the screen;
// - check box and radio button indicators as large as the text beside them.
QStyle* createToolkitStyle();

} // namespace tessar
