#pragma once

#include "canvas/Bitmap.h"
#include "help/HelpPaginas.h"
#include "screens/TopicScherm.h"

#include <QPointer>

class QPlainTextEdit;
class QTextEdit;

namespace tessar {

class Document;

// The help screen: a page of help for the context in Tag, or (Tag < 0) the program
// information. While it is open the screen that called it is hidden.
class THelpScherm : public TopicScherm {
public:
    explicit THelpScherm(TOmgeving& omgeving);

    ImageBox* VeltrumLogo = nullptr;
    QPushButton* OKButton = nullptr;
    Panel* Panel1 = nullptr;
    ImageBox* ProgramIcon = nullptr;
    QTextEdit* ProgramMemo = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    // The page as readers get it: its paragraphs, where the page shows them.
    Document* HelpTekst = nullptr;

    // The program picture: the menu's logo with its white turned into the button face.
    Bitmap ProgrammaPlaatje;
    // The page as drawn at activation (texts in their colours and sizes).
    const Bitmap& Blad() const { return blad_; }
    // Height of one help line: the height of "yl" in the screen's font.
    int HelpRegelHoogte() const { return helpRegelHoogte_; }

    // Writes one help line: size factor times the OK button's font, x in percent of 632.
    void SchrijfHelpRegel(
        const QString& tekst, const QColor& kleur, bool vet, double grootte, double regel, double xProcent);
    // The screen that a context hides while the help is open (null when it hides none).
    Screen* AanroepScherm() const;

    void OKButtonClick();

protected:
    void FormActivate() override;
    void FormClose() override;
    // The help hides the screen its context names, which need not be the one that opened it.
    bool HidesOpener() const override { return false; }
    void paintEvent(QPaintEvent* event) override;

private:
    void bouw();
    void maakProgrammaPlaatje();

    Bitmap blad_;
    int helpRegelHoogte_ = 0;
    QPointer<Screen> verborgen_;
};

// The lines of a page as paragraphs: a line continues the paragraph above it when it has the
// same colour, weight and size, stands at most a line and a half below it and does not begin a
// new item ("- ").
std::vector<std::vector<int>> HelpAlineas(const std::vector<THelpRegel>& regels);

// The picture with each pixel ANDed with the button face: white becomes the button face, black
// stays black (the program picture made from the menu's logo).
QImage EnMetKnopKleur(const QImage& bron);

} // namespace tessar
