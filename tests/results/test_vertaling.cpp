// The standard dialogs the results use (saving a file, printing, questions) speak Dutch: Qt's
// own translations, as the program loads them at start.

#include "platform/Translations.h"
#include "support/Driver.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tessar::test {
namespace {

// The texts of a dialog's buttons and labels, as shown (without the shortcut marks).
QStringList Teksten(QWidget& dialoog)
{
    // A child widget counts as visible only while its window is shown, so the dialog has to be on
    // screen while its texts are gathered. Parts that the dialog keeps hidden are left out.
    dialoog.show();
    Driver::processEvents();
    QStringList uit;
    for (const QAbstractButton* b : dialoog.findChildren<QAbstractButton*>())
        if (b->isVisible())
            uit << b->text().remove(QLatin1Char('&'));
    for (const QLabel* l : dialoog.findChildren<QLabel*>())
        if (l->isVisible())
            uit << l->text().remove(QLatin1Char('&'));
    dialoog.hide();
    return uit;
}

TEST(Vertaling, DeStandaardDialogenZijnNederlands)
{
    // This comes before the dialogs are made, since Qt looks up their texts while building them.
    ASSERT_TRUE(installQtTranslations(*QCoreApplication::instance()));

    QFileDialog opslaan(nullptr, QStringLiteral("Opslaan als PDF"));
    // A native dialog would draw its buttons outside Qt, and Teksten would find no widgets to
    // read.
    opslaan.setOption(QFileDialog::DontUseNativeDialog);
    opslaan.setAcceptMode(QFileDialog::AcceptSave);
    opslaan.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    // Declared before the print dialog, which keeps a pointer to it, and so destroyed after it.
    QPrinter printer;
    QPrintDialog afdrukken(&printer);
    QMessageBox vraag(QMessageBox::Question, QStringLiteral("Tessar Algebra"), QStringLiteral("Verder?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    // Each dialog is checked both ways: the Dutch texts must be there and the English ones must
    // not. "OK" is the same in both languages and therefore stands in the Dutch list alone.
    struct Geval {
        QWidget* dialoog;
        QStringList nederlands, engels;
    };
    const Geval gevallen[] {
        { &opslaan, { "Opslaan", "Annuleren", "Bestandsnaam:", "Bestanden van type:", "Zoeken in:" },
            { "Save", "Cancel", "File name:", "Files of type:", "Look in:" } },
        { &afdrukken, { "Afdrukken", "Annuleren", "Eigenschappen", "Opties >>", "Naam:" },
            { "Print", "Cancel", "Properties", "Options >>", "Name:" } },
        { &vraag, { "Ja", "Nee", "OK", "Annuleren" }, { "Yes", "No", "Cancel" } },
    };
    for (const Geval& g : gevallen) {
        const QStringList teksten = Teksten(*g.dialoog);
        SCOPED_TRACE(teksten.join(QStringLiteral(" | ")).toStdString());
        for (const QString& t : g.nederlands)
            EXPECT_TRUE(teksten.contains(t)) << t.toStdString();
        for (const QString& t : g.engels)
            EXPECT_FALSE(teksten.contains(t)) << t.toStdString();
    }
}

} // namespace
} // namespace tessar::test
