#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tessar {

class TDocentcode;

// What the teacher is asked about the code.
enum class TCodeVraag {
    Aanbieden, // no code yet: set one now, later or never
    Vragen, // the code, to open the history
    Wijzigen, // the old code and a new one (only a new one when none is set)
};

// How the dialog ended.
enum class TCodeAntwoord { Afgebroken, Ingesteld, Later, Nooit, Geopend, Gewijzigd };

// The dialogs of the teacher's code. They check what is typed and do the work themselves (set,
// check, change the code) so that a wrong entry keeps the dialog open with the focus back in
// the field. After too many wrong codes the wait is shown, counting down, with the OK button
// off; the rest of the dialog keeps working.
class TDocentcodeDialoog : public QDialog {
    Q_OBJECT

public:
    TDocentcodeDialoog(TDocentcode& code, TCodeVraag vraag, double schaal, QWidget* ouder = nullptr);

    QLabel* Kop = nullptr;
    QLabel* Uitleg = nullptr;
    QLineEdit* OudeCodeVeld = nullptr; // the code asked for (Vragen, Wijzigen)
    QLineEdit* CodeVeld = nullptr; // the new code (Aanbieden, Wijzigen)
    QLineEdit* HerhaalVeld = nullptr;
    QLabel* WachtLabel = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* LaterButton = nullptr; // Aanbieden only
    QPushButton* NooitButton = nullptr; // Aanbieden only
    QPushButton* AnnuleerButton = nullptr;

    TCodeAntwoord Antwoord() const { return antwoord_; }

    // The OK button: checks the fields and does what the dialog is for.
    void Bevestig();
    // The wait's clock: shows the seconds left, and gives the OK button back when it is over.
    void Tik();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QLineEdit* veld(const QString& naam);
    void sluit(TCodeAntwoord antwoord);
    void fout(QLineEdit* veld, const QString& tekst);
    bool probeerOudeCode();
    bool stelNieuweCode();
    void toonWacht(bool naPoging);

    TDocentcode& code_;
    TCodeVraag vraag_;
    bool oudeCode_ = false; // the dialog asks the code that is set
    QTimer* klok_ = nullptr;
    TCodeAntwoord antwoord_ = TCodeAntwoord::Afgebroken;
};

// Shows the dialog and gives its answer.
TCodeAntwoord VraagDocentcode(QWidget* ouder, TDocentcode& code, TCodeVraag vraag, double schaal);

} // namespace tessar
