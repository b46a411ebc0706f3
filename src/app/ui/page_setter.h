#pragma once

#include <string>
#include <vector>

#include "app/ui/direction.h"
#include "engine/scene/message.h"

namespace oona {

/// Lays pages out one gap apart and glides an object from page to page. Positions are the world's.
class PageSetter final : public Component {
 public:
  static void Describe(Type<PageSetter>& type);

  /// Whom the next move is reported to. The pager is busy from here until that move is over.
  void SetCallback(SceneObject* target, std::string stringCallback);
  /// Glides `pagingTgt` to `targetPos` and reports. After too short a gesture it reports without moving.
  void Paging(SceneObject& pagingTgt, Vec2 targetPos, float distance);
  /// The same glide without a report.
  void Focucing(SceneObject& pagingTgt, Vec2 targetPos);

  bool IsPaging() const { return isPaging; }
  float GetPageGap() const { return pageGap; }

 private:
  void OnStart() override { StartRoutine(LayOutPages()); }

  Routine LayOutPages();
  Routine Glide(Ref<SceneObject> moved, Vec2 targetPos, Callback arrival);
  void EndMove(const Callback& arrival);

  Direction direction = Direction::None;
  /// Two markers one page apart.
  Ref<SceneObject> ruleTopLeft;
  Ref<SceneObject> ruleBottomRight;
  std::vector<Ref<SceneObject>> reposPages;
  float needDistance = 0;
  float delay = 0;
  float pageSpeed = 10;

  float pageGap = 0;
  Callback callback;
  bool isPaging = false;
};

/// Stands in for a pager that is on another object.
class PagingAction final : public Component {
 public:
  static void Describe(Type<PagingAction>& type);

  void SetCallback(SceneObject* target, std::string stringCallback) {
    pageSetter->SetCallback(target, std::move(stringCallback));
  }
  bool IsPaging() const { return pageSetter->IsPaging(); }
  /// Moves nothing: the gesture drives the pager itself.
  static void Paging(Direction /*direction*/) {}

 private:
  Ref<PageSetter> pageSetter;
};

}  // namespace oona
