// The program's one top-level window: the MAINDIALOG form with the MAINMENU
// menu. It shows the current tournament's name, date, event and round,
// scoring method and counts,
// runs every command of its buttons and menu, and owns the closing of the
// program.
#pragma once

#include <QMainWindow>

#include "tournament/tournament_display.h"

class QCloseEvent;
class QLineEdit;
class QSessionManager;

namespace vernmark {

class TemplateForm;

class MainWindow : public QMainWindow, public TournamentDisplay {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The form whose controls carry the template's ids.
  TemplateForm* form() const { return form_; }
  // Runs the command of a button or menu item.
  void RunCommand(int id);
  // The session is ending: the closing work is done now; false refuses.
  // mayAsk is the session manager's leave to ask the user; without it
  // nothing is asked and a tournament with unsaved changes stays as it is.
  bool PrepareForShutdown(bool mayAsk = true);

  void SetTitle(const std::string& title) override;
  void SetCountsLine(const std::string& line) override;
  void SetForm(const std::string& tournamentName, std::uint16_t scoringMethod) override;
  std::string NameFieldText() const override;
  std::uint16_t CheckedScoringMethod() const override;
  void FocusNameField() override;
  void SetDateField(const std::string& text) override;
  std::optional<std::string> DateFieldText() const override;
  void SetEventFields(const std::string& eventName, const std::string& round) override;
  std::optional<std::string> EventFieldText() const override;
  std::optional<std::string> RoundFieldText() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLineEdit* nameField() const;
  QLineEdit* dateField() const;
  void Exit();
  void Help(int command);

  TemplateForm* form_ = nullptr;
  bool closed_ = false;  // the closing work has been done
};

}  // namespace vernmark
