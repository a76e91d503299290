#pragma once

class QCoreApplication;

namespace tessar {

// Loads Qt's own Dutch translations (the standard file, print and message
// dialogs) from Qt's translations folder, whatever the system's language: the
// whole program speaks Dutch. False when they are not installed; the dialogs
// then stay in English.
bool installQtTranslations(QCoreApplication& app);

} // namespace tessar
