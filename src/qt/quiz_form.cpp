#include "qt/quiz_form.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "form/form_texts.h"
#include "form/quiz_presenter.h"
#include "qt/failure_dialog.h"
#include "qt/pick_list.h"
#include "qt/qt_controls.h"
#include "qt/qt_helpers.h"
#include "qt/result_box.h"

namespace qt {

namespace {

PickList* new_pick_list(const quiz::BulgarianCollation& collation, QWidget* parent) {
  auto* list = new PickList(collation, parent);
  list->setAccessibleDescription(to_qstring(form::keyboard_hint));
  return list;
}

QLabel* new_label(std::string_view caption, QWidget* parent) {
  auto* label = new QLabel(to_qstring(caption), parent);
  // A caption is shown as written: Qt would take a caption that looks like markup for rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

// The quiz played on this window's own controls, through the shared event rules.
struct QuizForm::Game {
  Game(const Controls& controls, const quiz::BulgarianCollation& collation, form::QuizView& view)
      : names(*controls.names, collation),
        settlements(*controls.settlements, collation),
        result(*controls.result),
        correct(*controls.correct),
        wrong(*controls.wrong),
        presenter({names, settlements, result, correct, wrong}, view) {}

  QtList names;
  QtList settlements;
  QtTextBox result;
  QtLabel correct;
  QtLabel wrong;
  form::QuizPresenter presenter;
};

QuizForm::QuizForm(QWidget* parent) : QMainWindow(parent) {
  // The controls stand at fixed places, so the window keeps its size: a close button, but no
  // minimise or maximise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(to_qstring(form::window_caption()));
  // A screen reader names the window by its subject, not by the publisher's address.
  setAccessibleName(to_qstring(form::form_title));
  // The controls stand on a plain widget of their own, which carries the window's background.
  setCentralWidget(new QWidget(this));
  setWindowIcon(QIcon(QStringLiteral(":/icons/caves-quiz.png")));
  setFont(QFont(to_qstring(form::font_family), form::font_point_size));
  set_colours(*centralWidget(), QPalette::Window, form::form_background);
  setFixedSize(form::to_pixels(form::client_width), form::to_pixels(form::client_height));
  if (const QScreen* screen = this->screen()) {
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
  }
  create_controls();
  game_ = std::make_unique<Game>(controls_, collation_, static_cast<form::QuizView&>(*this));
  connect_events();
  game_->presenter.load();
}

// The game goes with this window's members, before Qt deletes the controls: nothing a control
// signals while it is taken down may reach a game that is gone.
QuizForm::~QuizForm() {
  for (const QObject* control : std::initializer_list<const QObject*>{
           controls_.names, controls_.settlements, controls_.clear}) {
    disconnect(control, nullptr, this, nullptr);
  }
}

void QuizForm::create_controls() {
  std::vector<TabStop> tab_stops;
  std::vector<std::pair<const form::FormControl*, QWidget*>> labelled;
  for (const form::FormControl& entry : form::form_controls) {
    QWidget* widget = create_control(entry);
    widget->setObjectName(to_qstring(entry.object_name));
    if (entry.kind != form::ControlKind::label) {
      widget->setAccessibleName(to_qstring(form::accessible_name_of(entry)));
    }
    widget->setGeometry(form::to_pixels(entry.left), form::to_pixels(entry.top),
                        form::to_pixels(entry.width), form::to_pixels(entry.height));
    if (entry.background) {
      // A button is drawn in the palette's button colours, the other controls in its window's.
      set_colours(*widget, qobject_cast<QPushButton*>(widget) ? QPalette::Button : QPalette::Window,
                  *entry.background);
    }
    if (widget->focusPolicy() != Qt::NoFocus) tab_stops.emplace_back(entry.tab_index, widget);
    if (entry.labelled_by) labelled.emplace_back(&entry, widget);
  }
  // A label names its control to screen readers, which hear it as the control's label.
  for (const auto& [entry, widget] : labelled) {
    const QString object_name = to_qstring(form::control_of(*entry->labelled_by).object_name);
    centralWidget()->findChild<QLabel*>(object_name)->setBuddy(widget);
  }
  set_tab_order(std::move(tab_stops));
}

QWidget* QuizForm::create_control(const form::FormControl& entry) {
  QWidget* board = centralWidget();
  switch (entry.role) {
    case form::Role::name_list:
      return controls_.names = new_pick_list(collation_, board);
    case form::Role::settlement_list:
      return controls_.settlements = new_pick_list(collation_, board);
    case form::Role::result_box:
      return controls_.result = new ResultBox(board);
    case form::Role::correct_label:
      return controls_.correct = new_label(entry.caption, board);
    case form::Role::wrong_label:
      return controls_.wrong = new_label(entry.caption, board);
    case form::Role::settlement_heading:
    case form::Role::name_heading:
    case form::Role::title:
      return new_label(entry.caption, board);
    case form::Role::clear_button:
      return controls_.clear = new QPushButton(to_qstring(entry.caption), board);
  }
  return nullptr;  // not reached: every role has its case
}

void QuizForm::set_tab_order(std::vector<TabStop> stops) {
  std::ranges::sort(stops, {}, &TabStop::first);
  for (std::size_t i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1].second, stops[i].second);
}

void QuizForm::connect_events() {
  // Only the pupil changes a selection: the lists raise no signal for the quiz's own changes.
  for (PickList* list : {controls_.names, controls_.settlements}) {
    connect(list, &QListWidget::itemSelectionChanged, this,
            [this] { game_->presenter.selection_changed(); });
  }
  connect(controls_.clear, &QPushButton::clicked, this,
          [this] { game_->presenter.clear_clicked(); });
}

void QuizForm::focus_result_box() { controls_.result->setFocus(Qt::OtherFocusReason); }

void QuizForm::focus_name_list() { controls_.names->setFocus(Qt::OtherFocusReason); }

void QuizForm::describe_result_box(std::string_view description) {
  controls_.result->setAccessibleDescription(to_qstring(description));
}

void QuizForm::report_failure(std::string_view message) { show_failure(*this, message); }

}  // namespace qt
