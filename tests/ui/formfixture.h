#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "dialogs.h"
#include "fieldtext.h"
#include "main.h"

// Answers every modal question at once and remembers what was shown.
class FakeDialogs : public TModalDialogs {
  public:
    struct Shown {
        QString caption;
        QString text;
    };
    std::vector<Shown> messages;

    void showMessage(QWidget*, const QString& caption, const QString& text) override {
        messages.push_back({caption, text});
    }
    void showError(QWidget*, const QString& caption, const QString& text) override {
        messages.push_back({caption, text});
    }
    std::optional<QString> askOpenFileName(QWidget*, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> askSaveFileName(QWidget*, const QString&) override {
        return std::nullopt;
    }
};

// A fresh engine state and a fresh main window for every test, as at program start.
class FormTest : public ::testing::Test {
  protected:
    void SetUp() override;

    // Shows the window, for tests that need real window events or repaints.
    void Show();
    // The field view as it paints now, one image pixel per view pixel.
    QImage RenderField() const;
    // Presses a mouse button on the field view at view pixel (X, Y).
    void PressAt(int X, int Y, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses on the middle of a cell.
    void PressCell(int x, int y);
    // Seeds a wave at StartPoint and steps it until it completes, the window as its view.
    void RunWaveToCompletion();

    std::unique_ptr<TmainForm> form;
    FakeDialogs* dialogs = nullptr;
};
