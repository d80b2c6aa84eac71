// The speed of the runs, chosen in the «Вид» menu or in the tool bar's box:
// the two stay in step, and the choice goes to the form's pacer. Their texts
// follow the language in use.
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;
class QWidget;

namespace orlek2 {

class RunPacer;

struct SpeedChoice {
    double speed;          // model seconds per wall second; 0: unpaced
    // The Russian sources, translated in the context "orlek2::SpeedControl".
    const char* boxText;   // in the tool bar's box
    const char* menuText;  // in the menu, with its mnemonic
};

inline constexpr SpeedChoice kSpeedChoices[] = {
    {0.01, "×0,01", QT_TRANSLATE_NOOP("orlek2::SpeedControl", "×0,01 — &очень медленно")},
    {0.1, "×0,1", QT_TRANSLATE_NOOP("orlek2::SpeedControl", "×0,1 — &медленно")},
    {0.25, "×0,25", QT_TRANSLATE_NOOP("orlek2::SpeedControl", "×0,25 — &замедленно")},
    {1, "×1", QT_TRANSLATE_NOOP("orlek2::SpeedControl", "×1 — &реальное время")},
    {4, "×4", QT_TRANSLATE_NOOP("orlek2::SpeedControl", "×4 — &ускоренно")},
    {0, QT_TRANSLATE_NOOP("orlek2::SpeedControl", "Максимальная"),
     QT_TRANSLATE_NOOP("orlek2::SpeedControl", "Ма&ксимальная")},
};
// Real time.
inline constexpr int kDefaultSpeedChoice = 3;

class SpeedControl : public QObject {
    Q_OBJECT
public:
    // Adds the choices to menu and sets the pacer to the default.
    SpeedControl(RunPacer& pacer, QMenu* menu, QObject* parent);

    // The tool bar's box, made once; its parent is given by the tool bar.
    QComboBox* MakeBox();

    // The index into kSpeedChoices.
    int Choice() const { return choice_; }
    void Choose(int index);

private:
    // The menu's and the box's texts in the language in use.
    void Retranslate();

    RunPacer& pacer_;
    QAction* section_ = nullptr;
    QActionGroup* group_ = nullptr;
    QList<QAction*> actions_;
    QComboBox* box_ = nullptr;
    int choice_ = -1;
};

}  // namespace orlek2
