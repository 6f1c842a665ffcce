#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "about.h"
#include "classroomwindow.h"
#include "field.h"
#include "fieldview.h"
#include "formfixture.h"
#include "language.h"
#include "languages.h"
#include "practicewindow.h"
#include "pseudotranslator.h"
#include "stepswindow.h"

// Every text of the fixed main window, in every language, must fit the room its control
// gives it: the window keeps its designed size and places whatever the language, so a long
// translation would be cut. The other windows lay out their texts; they must grow to hold
// them, also in a language longer than any real one.

namespace {

// One text that does not fit, for the failure's message.
struct Misfit {
    QString where;
    QString text;
    int needs = 0;
    int room = 0;
};

std::string Describe(const std::vector<Misfit>& misfits) {
    std::ostringstream out;
    for (const Misfit& m : misfits) {
        out << "\n  " << m.where.toStdString() << ": \"" << m.text.toStdString() << "\" needs "
            << m.needs << " px, has " << m.room;
    }
    return out.str();
}

// What a caption shows: its mnemonic's ampersand is not drawn.
QString Drawn(QString caption) {
    return caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The room of the text of a push button: the button's contents, inside its frame.
int ButtonRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// The room to the right of a label that sizes itself to its text: up to the next control
// beside it, or the edge of what holds it.
int LabelRoom(const QLabel& label) {
    const QWidget& parent = *label.parentWidget();
    int right = parent.contentsRect().right() + 1;
    if (const auto* box = qobject_cast<const QGroupBox*>(&parent)) {
        // A group box's frame is drawn inside its contents rectangle.
        right =
            box->width() - box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    }
    const QRect row = label.geometry();
    for (const QWidget* sibling : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        if (sibling != &label && sibling->isVisibleTo(&parent) && other.left() >= row.left() &&
            other.top() <= row.bottom() && other.bottom() >= row.top()) {
            right = std::min(right, other.left());
        }
    }
    return right - row.left();
}

// The texts of the fixed window `top` that do not fit: push buttons in their frames, labels
// before their neighbours, group box titles in their boxes, menu titles in the menu bar.
void CheckFixed(const QWidget& top, std::vector<Misfit>& misfits) {
    const auto check = [&misfits](const QWidget& w, const QString& text, int needs, int room) {
        if (needs > room) {
            misfits.push_back({w.objectName(), text, needs, room});
        }
    };
    for (const auto* button : top.findChildren<QPushButton*>()) {
        if (!button->text().isEmpty()) {
            check(*button, button->text(),
                  button->fontMetrics().horizontalAdvance(Drawn(button->text())),
                  ButtonRoom(*button));
        }
    }
    for (const auto* label : top.findChildren<QLabel*>()) {
        if (label->parentWidget() != nullptr && !label->text().isEmpty() &&
            label->objectName().startsWith(QLatin1String("Label"))) {
            check(*label, label->text(), label->fontMetrics().horizontalAdvance(label->text()),
                  LabelRoom(*label));
        }
    }
    for (const auto* box : top.findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        check(*box, box->title(), label.right() + 1, box->width());
    }
    if (const auto* bar = top.findChild<QMenuBar*>()) {
        for (QAction* menu : bar->actions()) {
            check(*bar, menu->text(), bar->actionGeometry(menu).right() + 1, bar->width());
        }
    }
}

// The texts of a window that lays itself out and are cut nonetheless: a control smaller than
// it needs, a wrapped label shorter than its lines.
void CheckLaidOut(const QWidget& top, std::vector<Misfit>& misfits) {
    for (const QWidget* w : top.findChildren<QWidget*>()) {
        if (!w->isVisible()) {
            continue;
        }
        const QString where = top.objectName() + QLatin1Char('.') + w->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty()) {
                continue;
            }
            if (label->wordWrap()) {
                const int needs = label->heightForWidth(label->width());
                if (needs > label->height()) {
                    misfits.push_back({where, label->text(), needs, label->height()});
                }
            } else if (label->minimumSizeHint().width() > label->width()) {
                misfits.push_back(
                    {where, label->text(), label->minimumSizeHint().width(), label->width()});
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (!button->text().isEmpty() && button->minimumSizeHint().width() > button->width()) {
                misfits.push_back(
                    {where, button->text(), button->minimumSizeHint().width(), button->width()});
            }
        }
    }
}

// The controls of a window that lays itself out and squeezes them nonetheless: a button, a
// choice or an entry lower than its size hint cuts the bottoms of its letters.
void CheckHeights(const QWidget& top, std::vector<Misfit>& misfits) {
    for (const QWidget* w : top.findChildren<QWidget*>()) {
        if (!w->isVisible() || !(qobject_cast<const QAbstractButton*>(w) != nullptr ||
                                 qobject_cast<const QComboBox*>(w) != nullptr ||
                                 qobject_cast<const QLineEdit*>(w) != nullptr)) {
            continue;
        }
        if (w->sizeHint().height() > w->height()) {
            misfits.push_back({top.objectName() + QLatin1Char('.') + w->objectName(),
                               QStringLiteral("(height)"), w->sizeHint().height(), w->height()});
        }
    }
}

class Fit : public FormTest {
  protected:
    void TearDown() override {
        form.reset();
        translations.reset();
        if (pseudo) {
            QCoreApplication::removeTranslator(pseudo.get());
        }
    }

    // The window in `language`, as the program loads it, or in the pseudo-translation.
    void Open(const std::optional<std::string>& language) {
        if (language) {
            translations = std::make_unique<TTranslations>(language);
            ASSERT_EQ(translations->language().toStdString(), *language == "en" ? "" : *language);
        } else {
            pseudo = std::make_unique<PseudoTranslator>();
            QCoreApplication::installTranslator(pseudo.get());
        }
        FormTest::SetUp();
        Show();
    }

    // The main window's texts in each mode and run state, and the status texts it shows.
    void CheckMainWindow(std::vector<Misfit>& misfits) {
        const auto status = [this, &misfits] {
            const QLabel& panel = *form->statusPanel;
            const int needs = panel.fontMetrics().horizontalAdvance(panel.text());
            if (needs > panel.width()) {
                misfits.push_back({panel.objectName(), panel.text(), needs, panel.width()});
            }
        };
        LoadField({"S..", "#.E"});
        CheckFixed(*form, misfits);
        for (QPushButton* tool : {form->btnEditWalls, form->btnSetStart, form->btnSetEnd}) {
            Press(tool);
            status();
        }
        Perform("E");  // view mode
        status();
        Perform("P");  // a timed run: Process Wave becomes Pause Wave
        CheckFixed(*form, misfits);
        Perform("P");
        RunWaveToCompletion();
        Perform("H");
        status();

        TForm1 about;
        Form1 = &about;
        form->About1->trigger();
        CheckFixed(about, misfits);
        Form1 = nullptr;
    }

    // The Practice, Steps and Classroom windows, each shown over a run with a path.
    void CheckOtherWindows(std::vector<Misfit>& misfits) {
        LoadField({"S..#", "#..E", "...."});
        Perform("E");  // view mode, where Practice opens
        for (const Qt::Key key : {Qt::Key_F2, Qt::Key_F4, Qt::Key_F5}) {
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            TypeKey(key, Qt::NoModifier);
        }
        ASSERT_TRUE(form->practice().active());
        ASSERT_TRUE(form->steps().active());
        ASSERT_TRUE(form->classroom().active());
        const std::vector<QWidget*> windows{form->practice().window(), form->steps().window(),
                                            form->classroom().window()};
        const auto checkAll = [&] {
            // Layouts and scroll areas follow a text's change through posted events.
            QTest::qWait(50);
            for (const QWidget* window : windows) {
                CheckLaidOut(*window, misfits);
            }
        };
        checkAll();
        Perform("N");
        checkAll();
        RunWaveToCompletion();
        Perform("H");
        checkAll();
        // The Classroom window made as small as it lets itself be, on a long step.
        QWidget& classroom = *form->classroom().window();
        classroom.resize(classroom.minimumSize());
        Perform("REENNNNNN");
        checkAll();
    }

    // The Practice window at its opening and after every kind of report it gives: a seeding,
    // a step of either question, the last step, a path reached or not, marks that are no path,
    // an exercise done and a seed refused. The longest are a hard exercise's path along
    // another shortest route than the traced one, and marks that are no path.
    void CheckPracticeWindow(std::vector<Misfit>& misfits) {
        LoadField({"S#.", "##E"});
        Perform("E");
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        TypeKey(Qt::Key_F2, Qt::NoModifier);
        ASSERT_TRUE(form->practice().active());
        TPracticeWindow& w = *form->practice().window();
        const auto check = [&](const char* when) {
            const std::size_t before = misfits.size();
            // Layouts follow a text's change through posted events.
            QTest::qWait(50);
            CheckLaidOut(w, misfits);
            CheckHeights(w, misfits);
            // The texts scroll only on a screen too low for the window to hold them.
            const QScrollBar& bar = *w.findChild<QScrollArea*>()->verticalScrollBar();
            const int room = w.screen()->availableGeometry().height();
            if (bar.maximum() > 0 && w.frameGeometry().height() < room) {
                misfits.push_back({w.objectName(), QStringLiteral("(scrolls)"),
                                   w.height() + bar.maximum(), w.height()});
            }
            for (std::size_t i = before; i < misfits.size(); ++i) {
                misfits[i].where += QStringLiteral(" (%1)").arg(QLatin1String(when));
            }
        };
        check("opened");
        RunWaveToCompletion();
        Perform("H");
        check("no path");

        w.difficulty->setCurrentIndex(static_cast<int>(Difficulty::Hard));
        w.seed->setText(QStringLiteral("12345"));
        Press(w.newExercise);
        ASSERT_TRUE(form->practice().exercise().has_value());
        check("exercise");
        PressCell(StartPoint.x, StartPoint.y);
        Perform("N");
        check("seeding");
        w.choice(Question::TakenNext)->click();
        Perform("N");
        check("cell taken");
        w.choice(Question::NumberedNext)->click();
        Perform("N");
        check("cells numbered");
        while (!WaveDone) {
            Perform("N");
        }
        check("last step");
        // A shortest route other than the one the trace takes.
        const CellCoord route[] = {{3, 1}, {2, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6},
                                   {5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6}, {10, 7}};
        const Tally before = form->practice().runTally();
        for (const CellCoord c : route) {
            PressCell(c.x, c.y);
        }
        Perform("H");
        ASSERT_EQ(form->practice().runTally().perfect, before.perfect + 1);
        check("another path");
        // Marks that are no path: the same route with a gap.
        for (const CellCoord c : route) {
            if (!(c == route[4])) {
                PressCell(c.x, c.y);
            }
        }
        Perform("H");
        check("no route");

        w.seed->setText(QStringLiteral("99999999999999999999"));
        Press(w.newExercise);
        check("seed refused");
    }

    std::unique_ptr<TTranslations> translations;
    std::unique_ptr<PseudoTranslator> pseudo;
};

class FitLanguage : public Fit, public ::testing::WithParamInterface<const char*> {};

TEST_P(FitLanguage, TheFixedWindowsHoldEveryText) {
    Open(std::string(GetParam()));
    std::vector<Misfit> misfits;
    CheckMainWindow(misfits);
    EXPECT_TRUE(misfits.empty()) << GetParam() << ":" << Describe(misfits);
}

TEST_P(FitLanguage, TheOtherWindowsHoldEveryText) {
    Open(std::string(GetParam()));
    std::vector<Misfit> misfits;
    CheckOtherWindows(misfits);
    EXPECT_TRUE(misfits.empty()) << GetParam() << ":" << Describe(misfits);
}

TEST_P(FitLanguage, ThePracticeWindowHoldsEveryReport) {
    Open(std::string(GetParam()));
    std::vector<Misfit> misfits;
    CheckPracticeWindow(misfits);
    EXPECT_TRUE(misfits.empty()) << GetParam() << ":" << Describe(misfits);
}

INSTANTIATE_TEST_SUITE_P(Translations, FitLanguage,
                         ::testing::ValuesIn(TranslatedLanguages().begin(),
                                             TranslatedLanguages().end()),
                         [](const auto& info) { return std::string(info.param); });

// The English of the windows fits as designed; the measure itself is sound.
TEST_F(Fit, TheEnglishWindowHoldsEveryText) {
    Open(std::string("en"));
    std::vector<Misfit> misfits;
    CheckMainWindow(misfits);
    EXPECT_TRUE(misfits.empty()) << "en:" << Describe(misfits);
}

TEST_F(Fit, TheEnglishOtherWindowsHoldEveryText) {
    Open(std::string("en"));
    std::vector<Misfit> misfits;
    CheckOtherWindows(misfits);
    EXPECT_TRUE(misfits.empty()) << "en:" << Describe(misfits);
}

TEST_F(Fit, TheEnglishPracticeWindowHoldsEveryReport) {
    Open(std::string("en"));
    std::vector<Misfit> misfits;
    CheckPracticeWindow(misfits);
    EXPECT_TRUE(misfits.empty()) << "en:" << Describe(misfits);
}

// A language two fifths longer than English: the windows that lay themselves out hold it.
TEST_F(Fit, TheOtherWindowsHoldALongerLanguage) {
    Open(std::nullopt);
    std::vector<Misfit> misfits;
    CheckOtherWindows(misfits);
    EXPECT_TRUE(misfits.empty()) << "pseudo:" << Describe(misfits);
}

TEST_F(Fit, ThePracticeWindowHoldsALongerLanguage) {
    Open(std::nullopt);
    std::vector<Misfit> misfits;
    CheckPracticeWindow(misfits);
    EXPECT_TRUE(misfits.empty()) << "pseudo:" << Describe(misfits);
}

// The measure finds a caption too long for its button, and names it.
TEST_F(Fit, ACaptionTooLongIsFound) {
    Open(std::string("en"));
    form->btnNextStep->setText(QStringLiteral("Next Step Next Step Next Step"));
    std::vector<Misfit> misfits;
    CheckFixed(*form, misfits);
    ASSERT_EQ(misfits.size(), 1U);
    EXPECT_EQ(misfits.front().where, QStringLiteral("btnNextStep"));
}

}  // namespace
