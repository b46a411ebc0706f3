#pragma once

#include "engine/core/date_time.h"
#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

namespace oona {

class Image;
class Text;

enum class PaperType { Plain, Folded, Marked, MarkedFolded };

/// A tear-off calendar of some January long ago, and the question which weekday it is today.
class CalendarGame final : public Component {
 public:
  static void Describe(Type<CalendarGame>& type);

  /// Lets the player tear again, unless the month is used up.
  void SetActivePage();

 private:
  void Validate(const Validator& check) const override;
  void OnStart() override;

  void CreatePaper(DateTime date, PaperType type, bool isFirstPaper);
  PaperType DrawPaperType();
  void NextPaging(const std::string& msg);
  /// `dow` is a short weekday name as `DateTime` writes it, and the key of that day's interface text.
  void ClickedButton(const std::string& dow);

  Ref<SceneObject> prefPaper;
  Ref<SceneObject> paperParent;
  Ref<SceneObject> tear;
  Ref<SceneObject> paperArea;

  /// The top sheet and its date.
  DateTime paperDate;
  Ref<SceneObject> curPaper;
  std::string targetDow;
  /// The first tear has happened.
  bool isFirst = false;
  /// Sheets to come until the first marked one.
  int markingBlock = 2;
};

/// One sheet of the calendar.
class CalendarGamePaperSetter final : public Component {
 public:
  static void Describe(Type<CalendarGamePaperSetter>& type);

  void Init(DateTime date, PaperType type, bool isFirst);

 private:
  void EndedPaging() { body->SetActivePage(); }

  Ref<CalendarGame> body;
  Ref<Text> month;
  Ref<Text> day;
  Ref<Text> dow;
  Ref<SceneObject> checkDay;
  Ref<SceneObject> star1;
  Ref<SceneObject> star2;
  Ref<SceneObject> top;
  Ref<Image> paper;
  Sprite nomalPaper;
  Sprite foldPaper;
};

}  // namespace oona
