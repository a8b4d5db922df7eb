// What a screen reader gets from the window, asked as a screen reader asks: through oleacc,
// from each control's window.
//
// Wine 8's oleacc gives every LISTBOX, BUTTON and STATIC a generic client object (role 10), no
// list entries as children, and stubs in place of the annotation service, so only what the
// EDIT and the labels tell can be checked there. The DISABLED_ tests check the rest and are
// for a real Windows machine: win32_window_tests.exe --gtest_also_run_disabled_tests
// --gtest_filter='Accessibility*'. What the window writes to the annotation service is checked
// under Wine too, in annotations_test.cpp.
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <string>

#include "form/form_design.h"
#include "quiz/utf16.h"
#include "win32/handles.h"
#include "window_driver.h"

namespace {

using form::Role;

// Builds the VARIANT child id that makes an IAccessible call answer for the object itself rather
// than for one of its children.
VARIANT self() {
  VARIANT child{};
  child.vt = VT_I4;
  child.lVal = CHILDID_SELF;
  return child;
}

// Child ids of list entries count from 1, since 0 is CHILDID_SELF, so child_number(1) is the first
// entry.
VARIANT child_number(long number) {
  VARIANT child{};
  child.vt = VT_I4;
  child.lVal = number;
  return child;
}

// Takes ownership of the BSTR: it converts it to UTF-8, then frees it, so callers must not free it
// again; a null BSTR gives an empty string.
std::string taken(BSTR text) {
  const std::string utf8 = text ? quiz::to_utf8({text, SysStringLen(text)}) : std::string();
  SysFreeString(text);
  return utf8;
}

// COM on the thread before the window, which tells the annotation service through it, as the
// program's wWinMain starts it.
class Accessibility : public ::testing::Test {
 protected:
  // Declared before ui, so COM is set up before the window is built and torn down only after the
  // window is destroyed.
  win32::ComApartment com;
  test::OpenWindow ui;

  // A failed lookup is recorded as a test failure but does not stop the test; it returns an empty
  // pointer, which the helpers below test before use.
  win32::ComPtr<IAccessible> object_of(HWND control, DWORD object = OBJID_CLIENT) const {
    IAccessible* accessible = nullptr;
    const HRESULT found = AccessibleObjectFromWindow(control, object, __uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&accessible));
    EXPECT_EQ(found, S_OK);
    return win32::ComPtr<IAccessible>(SUCCEEDED(found) ? accessible : nullptr);
  }
  // With no accessible object, or a call that leaves name null, the result is an empty string,
  // which then fails the caller's comparison.
  std::string name_of(HWND control, DWORD object = OBJID_CLIENT) const {
    BSTR name = nullptr;
    if (const auto accessible = object_of(control, object)) accessible->get_accName(self(), &name);
    return taken(name);
  }
  std::string description_of(HWND control) const {
    BSTR description = nullptr;
    if (const auto accessible = object_of(control)) {
      accessible->get_accDescription(self(), &description);
    }
    return taken(description);
  }
  // Returns -1 when there is no object or the role is not a number, for example when it is still
  // VT_EMPTY from the zero-initialised VARIANT.
  long role_of(HWND control) const {
    VARIANT role{};
    if (const auto accessible = object_of(control)) accessible->get_accRole(self(), &role);
    return role.vt == VT_I4 ? role.lVal : -1;
  }
};

TEST_F(Accessibility, TheResultBoxIsReadOnlyTextWithTheWholeTextAsItsValue) {
  // The same object is asked again after the clicks below, so the value must follow the box's text
  // as it changes, not just its text at creation.
  const auto box = object_of(ui.result());
  ASSERT_TRUE(box);
  EXPECT_EQ(role_of(ui.result()), ROLE_SYSTEM_TEXT);
  BSTR value = nullptr;
  ASSERT_EQ(box->get_accValue(self(), &value), S_OK);
  EXPECT_EQ(taken(value), test::text_of(ui.result()));
  VARIANT state{};
  ASSERT_EQ(box->get_accState(self(), &state), S_OK);
  ASSERT_EQ(state.vt, VT_I4);
  EXPECT_TRUE(state.lVal & STATE_SYSTEM_READONLY);

  // A wrong pair, so the box shows the error line with where the cave really is.
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), "Каците"));
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.settlements(), "с.Церово"));
  ASSERT_EQ(box->get_accValue(self(), &value), S_OK);
  EXPECT_EQ(taken(value),
            "Грешка: Каците - с.Церово\r\nпещерата Каците се намира в общ. Своге - област  "
            "София\r\n");
}

TEST_F(Accessibility, LabelsAreNamedByTheirCaptions) {
  const std::pair<Role, std::string_view> names[] = {
      {Role::title, "География - пещери в България"},
      {Role::name_heading, "Име на пещера"},
      {Role::settlement_heading, "Местонахождение- село,град"},
      {Role::correct_label, "Вярно: "},
      {Role::wrong_label, "Невярно: "},
  };
  // Each label's accessible name is its caption as it stands, including the trailing space.
  for (const auto& [role, name] : names) EXPECT_EQ(name_of(ui.control(role)), name);
  // A correct pair changes the label's caption, and its name must change with it.
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), "Бачо Киро"));
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.settlements(), "гр.Дряново"));
  EXPECT_EQ(name_of(ui.correct()), "Вярно: 1");
}

TEST_F(Accessibility, TheButtonShowsItsCaption) {
  // Reads the caption directly rather than through oleacc; the button's accessible role and name
  // are checked in the disabled test further down.
  EXPECT_EQ(test::text_of(ui.clear_button()), "Чисти");
}

TEST_F(Accessibility, DISABLED_ListsAreListsOfTheirEntries) {
  for (HWND list : {ui.names(), ui.settlements()}) {
    const auto accessible = object_of(list);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(role_of(list), ROLE_SYSTEM_LIST);
    long children = 0;
    ASSERT_EQ(accessible->get_accChildCount(&children), S_OK);
    // Both lists start with all 31 entries, none removed yet.
    EXPECT_EQ(children, 31);
    BSTR first = nullptr;
    ASSERT_EQ(accessible->get_accName(child_number(1), &first), S_OK);
    EXPECT_EQ(taken(first), list == ui.names() ? "Балабанова дупка" : "гара Лакатник");
  }
}

// Expects the lists and the result box to carry the names and the keyboard hint given to them, not
// text they show.
TEST_F(Accessibility, DISABLED_ControlsAreNamedAndDescribedForTheKeyboard) {
  EXPECT_EQ(name_of(ui.names()), "Име на пещера");
  EXPECT_EQ(name_of(ui.settlements()), "Местонахождение- село,град");
  EXPECT_EQ(name_of(ui.result()), "Резултат");
  const std::string hint =
      "Стрелките и буквите избират веднага. С Ctrl те само местят курсора, а интервалът избира.";
  EXPECT_EQ(description_of(ui.names()), hint);
  EXPECT_EQ(description_of(ui.settlements()), hint);
  EXPECT_EQ(description_of(ui.result()), hint);
}

TEST_F(Accessibility, DISABLED_TheResultBoxIsDescribedByTheScoreAfterAPair) {
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), "Бачо Киро"));
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.settlements(), "гр.Дряново"));
  // After a correct pair the description gives the score; the wrong pair that follows raises only
  // the second count.
  EXPECT_EQ(description_of(ui.result()), "Вярно: 1, Невярно: 0");
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), "Каците"));
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.settlements(), "с.Церово"));
  EXPECT_EQ(description_of(ui.result()), "Вярно: 1, Невярно: 1");
  // A new game brings back the keyboard hint in place of the score.
  ASSERT_TRUE(test::click_control(ui.handle(), ui.clear_button()));
  EXPECT_EQ(
      description_of(ui.result()),
      "Стрелките и буквите избират веднага. С Ctrl те само местят курсора, а интервалът избира.");
}

TEST_F(Accessibility, DISABLED_TheButtonIsAPushButtonNamedForANewGame) {
  EXPECT_EQ(role_of(ui.clear_button()), ROLE_SYSTEM_PUSHBUTTON);
  EXPECT_EQ(name_of(ui.clear_button()), "Чисти: нова игра");
}

TEST_F(Accessibility, DISABLED_LabelsAreStaticText) {
  for (const Role role : {Role::title, Role::name_heading, Role::settlement_heading,
                          Role::correct_label, Role::wrong_label}) {
    // Streams the label's text so that a failure shows which label it was.
    EXPECT_EQ(role_of(ui.control(role)), ROLE_SYSTEM_STATICTEXT) << test::text_of(ui.control(role));
  }
}

TEST_F(Accessibility, DISABLED_TheWindowIsNamedByItsSubject) {
  // OBJID_WINDOW asks for the top-level window's own object rather than its client area; its name
  // is the subject, which differs from the title label's caption.
  EXPECT_EQ(name_of(ui.handle(), OBJID_WINDOW), "География - известни български пещери");
}

}  // namespace
