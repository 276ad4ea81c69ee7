// Drives the conversion window as a person would, without needing it on screen.
#pragma once

#include "tests/support/AreaSteps.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/FormControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// Replaces the field's whole text by typing, as after selecting it.
inline void Type(QLineEdit *Field, const QString &Text)
{
    Field->selectAll();
    if (Text.isEmpty())
        QTest::keyClick(Field, Qt::Key_Delete);
    else
        QTest::keyClicks(Field, Text);
}

// Replaces the field's whole text in one change, as a paste over the selection does.
inline void Paste(QLineEdit *Field, const QString &Text)
{
    Field->selectAll();
    Field->insert(Text);
}

// Picks a unit from the drop-down list: the selection and the text change first, then the
// combo announces the user's choice. False, with nothing done, when no item is named Name;
// callers check it (QVERIFY), since a check in here could only end this function.
[[nodiscard]] inline bool Pick(QComboBox *Combo, const QString &Name)
{
    const int Index = Combo->findText(Name);
    if (Index < 0)
        return false;
    Combo->setCurrentIndex(Index);
    emit Combo->activated(Index);
    return true;
}

// A field's warning icon as a person meets it: the tooltip of the action named "Mark" on the
// line edit while it is visible, else nothing. Its accessible description must begin with
// the same words, so that a screen reader says what the icon shows; a field whose
// description disagrees reads as "description says ...".
inline QString ShownMark(const QLineEdit *Field)
{
    const auto *Mark = Field->findChild<QAction *>(QStringLiteral("Mark"));
    const QString Shown = Mark && Mark->isVisible() ? Mark->toolTip() : QString();
    if (!Shown.isEmpty() && !Field->accessibleDescription().startsWith(Shown))
        return QStringLiteral("description says \"%1\"").arg(Field->accessibleDescription());
    return Shown;
}

[[nodiscard]] inline bool FindScaleStep(QWidget &Root, const QString &Arg);
[[nodiscard]] inline bool AreaStep(QWidget &Window, const QString &Step);

// A step of ApplyStep in its parts: what it acts on, its mark ("=", "~" or "<": the first in
// the step, so that the text after it may hold any of them, "scale=4 cm = 1 km") and its text.
struct TStepParts
{
    QString What;
    QChar Mark;
    QString Arg;
};
[[nodiscard]] inline bool SplitStep(const QString &Step, TStepParts &Parts)
{
    for (qsizetype At = 0; At < Step.size(); ++At) {
        const QChar C = Step.at(At);
        if (C == u'=' || C == u'~' || C == u'<') {
            Parts = { Step.left(At), C, Step.mid(At + 1) };
            return true;
        }
    }
    return false;
}

// One step of a person's use, in the window or the find-scale dialog (both name their
// controls alike):
//   "scale=0", "map=20", "nature=8"   type into a field, key by key, over its whole text
//   "nature<1e4999"                   paste a text over the field's whole text
//   "mapunit=inch"                    pick a unit from the list
//   "mapunit~i"                       type a unit's text, key by key
//   "preset=N1100001"                 choose a menu item
//   "findscale=4|cm|1|km"             in the find-scale dialog type the map distance, its unit,
//                                     the nature distance and its unit (an empty part is left
//                                     as prefilled), then Enter, and Esc if it stays open
//   "area:amap=2", "area:anature<8"   in the window of areas and sheets (opened before):
//                                     AreaStep's steps
//   "separator=,"                     the user's decimal separator becomes "," (fi_FI.UTF-8,
//                                     found through LOCPATH) or "." (C.UTF-8); the window and
//                                     its tool windows hear of it
// False for a step it cannot take: an unknown step or menu item, or a unit not in the list.
// Callers check it (QVERIFY2).
[[nodiscard]] inline bool ApplyStep(QWidget &Root, const QString &Step)
{
    if (Step.startsWith(QLatin1String("area:"))) {
        auto *Areas = Root.findChild<QWidget *>(QStringLiteral("FormAlaArkki"));
        return Areas && AreaStep(*Areas, Step.mid(5));
    }
    TStepParts Parts;
    if (!SplitStep(Step, Parts))
        return false;
    const bool Typed = Parts.Mark == u'~', Pasted = Parts.Mark == u'<';
    const QString &What = Parts.What, &Arg = Parts.Arg;
    if (!Typed && !Pasted && What == "findscale")
        return FindScaleStep(Root, Arg);
    if (!Typed && !Pasted && What == "separator") {
        if (Arg != u"," && Arg != u".")
            return false;
        qputenv("LC_ALL", Arg == u"," ? "fi_FI.UTF-8" : "C.UTF-8");
        // Every window hears of it, the window first, then its tool windows.
        QEvent Change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(&Root, &Change);
        for (QWidget *Window : QApplication::topLevelWidgets())
            if (Window != &Root && Window->parentWidget() == &Root)
                QCoreApplication::sendEvent(Window, &Change);
        return true;
    }
    if (!Typed && !Pasted && What == "preset") {
        auto *Item = Root.findChild<QAction *>(Arg);
        if (!Item)
            return false;
        Item->trigger();
    } else if (!Typed && (What == "scale" || What == "map" || What == "nature")) {
        const char *Name = What == "scale" ? "EditMittak"
                : What == "map"            ? "EditKartalla"
                                           : "EditLuonnossa";
        auto *Field = Control<TEditDouble>(Root, Name);
        if (Pasted)
            Paste(Field, Arg);
        else
            Type(Field, Arg);
    } else if (!Pasted && (What == "mapunit" || What == "natureunit")) {
        auto *Combo = Control<TUnitComboBox>(
                Root, What == "mapunit" ? "CBKartallaYks" : "CBLuonnossaYks");
        if (!Typed)
            return Pick(Combo, Arg);
        Type(Combo->lineEdit(), Arg);
    } else {
        return false;
    }
    return true;
}

// One step in the window of areas and sheets (AreaSteps.h: the same steps drive its core and
// the model), taken as a person takes it. False for a step it cannot take.
[[nodiscard]] inline bool AreaStep(QWidget &Window, const QString &Text)
{
    using TWhat = TAreaStep::TWhat;
    const std::optional<TAreaStep> Step = ParseAreaStep(Text.toStdString());
    if (!Step)
        return false;
    const QString Arg = QString::fromStdString(Step->Text);
    switch (Step->What) {
    case TWhat::Landscape:
        QTest::keyClick(Control<QCheckBox>(Window, "CheckVaaka"), Qt::Key_Space);
        return true;
    case TWhat::MapArea:
    case TWhat::NatureArea:
    case TWhat::Margin: {
        auto *Field =
                Control<QLineEdit>(Window,
                                   Step->What == TWhat::MapArea              ? "EditAlaKartalla"
                                           : Step->What == TWhat::NatureArea ? "EditAlaLuonnossa"
                                                                             : "EditReunus");
        if (Step->How == TAreaStep::THow::Paste)
            Paste(Field, Arg);
        else
            Type(Field, Arg);
        return true;
    }
    case TWhat::MapUnit:
    case TWhat::NatureUnit: {
        auto *Combo = Control<TUnitComboBox>(
                Window, Step->What == TWhat::MapUnit ? "CBAlaKartallaYks" : "CBAlaLuonnossaYks");
        if (Step->How == TAreaStep::THow::Pick)
            return Pick(Combo, Arg);
        Type(Combo->lineEdit(), Arg);
        return true;
    }
    case TWhat::Paper:
        return Pick(Control<QComboBox>(Window, "CBArkki"), Arg);
    }
    return false;
}

// What the find-scale dialog showed at the last "findscale=" step, just before Enter: its
// line (the scale or the reason), whether OK was enabled, and the map and nature distances'
// warning icons (ShownMark).
struct TDialogShown
{
    QString Line;
    bool Ok = false;
    QString MapMark, NatureMark;
};
inline TDialogShown &LastDialogShown()
{
    static TDialogShown Shown;
    return Shown;
}

// The "findscale=" step of ApplyStep: the dialog opens modal, so its steps are taken from the
// event loop it runs.
[[nodiscard]] inline bool FindScaleStep(QWidget &Root, const QString &Arg)
{
    const QStringList Parts = Arg.split(u'|');
    auto *Command = Root.findChild<QAction *>(QStringLiteral("Laskemittakaava1"));
    if (Parts.size() != 4 || !Command)
        return false;
    bool Taken = false;
    QTimer::singleShot(0, [&Taken, Parts] {
        // Keys go to the dialog's controls themselves, whether or not it is the active window.
        auto *Dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!Dialog)
            return;
        Taken = true;
        const char *const Steps[] = { "map=", "mapunit~", "nature=", "natureunit~" };
        for (int I = 0; I < 4; ++I)
            if (!Parts.at(I).isEmpty())
                Taken = ApplyStep(*Dialog, QLatin1String(Steps[I]) + Parts.at(I)) && Taken;
        const auto *Buttons = Dialog->findChild<QDialogButtonBox *>();
        LastDialogShown() = {
            Control<QLineEdit>(*Dialog, "LabelMittakaava")->text(),
            Buttons && Buttons->button(QDialogButtonBox::Ok)->isEnabled(),
            ShownMark(Control<QLineEdit>(*Dialog, "EditKartalla")),
            ShownMark(Control<QLineEdit>(*Dialog, "EditLuonnossa")),
        };
        QTest::keyClick(Dialog->focusWidget(), Qt::Key_Return);
        // OK is disabled while the dialog finds no scale.
        if (Dialog->isVisible())
            QTest::keyClick(Dialog->focusWidget(), Qt::Key_Escape);
        if (Dialog->isVisible())
            Dialog->reject();
    });
    Command->trigger();
    return Taken;
}

// The offscreen platform notes what it cannot do with windows and menus; the notes are not
// the program's, and thousands of them would hide a test's result.
inline void QuietOffscreenNotes()
{
    static const QtMessageHandler Previous = qInstallMessageHandler(
            [](QtMsgType Type, const QMessageLogContext &Context, const QString &Message) {
                if (Type != QtWarningMsg
                    || !Message.startsWith(QLatin1String("This plugin does not support")))
                    Previous(Type, Context, Message);
            });
}

// A key pressed where the keyboard is, as a person presses it.
inline void KeyToWindow(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(Key), Modifiers);
}

// Runs Act on the next modal window (a box or a dialog) once it is open, from the event loop
// that window runs, for as long as Owner lives.
inline void OnNextModal(QObject &Owner, std::function<void(QWidget &)> Act)
{
    auto *Poll = new QTimer(&Owner);
    QObject::connect(Poll, &QTimer::timeout, [Poll, Act = std::move(Act)] {
        if (QWidget *Modal = QApplication::activeModalWidget()) {
            Poll->stop();
            Poll->deleteLater();
            Act(*Modal);
        }
    });
    Poll->start(1);
}

// Shows the window and waits until it is active, as a person finds it after start-up.
inline bool ShowActive(QWidget &Window)
{
    Window.show();
    Window.activateWindow();
    return QTest::qWaitForWindowActive(&Window);
}

// The three texts a person reads: scale, map distance, nature distance.
inline QStringList Shown(const TFormUnderTest &Form)
{
    return { Form.EditMittak->text(), Form.EditKartalla->text(), Form.EditLuonnossa->text() };
}
