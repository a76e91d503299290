#pragma once

#include "canvas/Bitmap.h"
#include "screens/TopicScherm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace tessar {

class TProgramma;

// The main menu: nine topic buttons in three groups, the logo and the program information.
// Its creation measures the display and computes the scale that every screen uses.
class TTessarMain : public TopicScherm {
public:
    explicit TTessarMain(TProgramma& prog);

    Panel* LogoPanel = nullptr;
    ImageBox* VeltrumLogo = nullptr;
    Panel* ProgInfoPanel = nullptr;
    ClickLabel* NaamLabel = nullptr;
    ClickLabel* VersieLabel = nullptr;
    ClickLabel* DatumLabel = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QPushButton* LijnDemoButton = nullptr;
    QPushButton* LijnOefenButton = nullptr;
    QPushButton* LijnTestButton = nullptr;
    QPushButton* KwadDemoButton = nullptr;
    QPushButton* KwadOefenButton = nullptr;
    QPushButton* KwadTestButton = nullptr;
    QPushButton* GrafDemoButton = nullptr;
    QPushButton* GrafOefButton = nullptr;
    QPushButton* GrafTestButton = nullptr;
    QPushButton* UitslagenButton = nullptr; // in the status bar, beside the help button
    // Who works with the program (the results are kept in this name), and the button that asks
    // for the next pupil; at the foot of the program information.
    QLabel* LeerlingLabel = nullptr;
    QPushButton* LeerlingButton = nullptr;

    // The logo picture as drawn at creation (with the maker's name); the help screen takes it.
    Bitmap LogoBitmap;
    // Whether "Sad.bmp" and "Smile.bmp" came from the working directory.
    bool SadUitBestand = false;
    bool SmileUitBestand = false;

    std::function<void()> onEnd;

    void ProgInfoPanelClick();

protected:
    void EindClick() override;
    int HelpContext() const override { return 0; }
    void FormClose() override;

private:
    TProgramma& prog;

    void bouw();
    QPushButton* topicKnop(QGroupBox* groep, int rij, const QString& naam, const QString& tekst);
    void toonTopic(Screen& doel, int xmin, int xmax, int ymin, int ymax);
    // A test: the pupil's name first (the test does not start when it is cancelled), the
    // results sheet after.
    void toonTest(Screen& doel, int xmin, int xmax, int ymin, int ymax);
    void UitslagenButtonClick();
    void LeerlingButtonClick();
    void toonLeerling();
    void maakLogo(const QImage& onbewerkt);
    void laadPlaatjes();
    void schikGroepen();
};

} // namespace tessar
