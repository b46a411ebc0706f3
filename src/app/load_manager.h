/*
 * Logs the screen size and frees unused resources on request, through two static functions that
 * keep no state of their own.
 */
#pragma once

#include "data/global.h"
#include "engine/resources/resources.h"
#include "engine/scene/persistent.h"
#include "engine/scene/screen.h"

namespace oona {

/// An object for looking into loading problems.
class LoadManager final : public Persistent<LoadManager> {
 public:
  static constexpr const char* kObjectName = "LoadManager";

  static void Init() { DebugLog("Screen Width = {}, Height = {}", Screen::Size().x, Screen::Size().y); }
  static void Reset() { Resources::Get().ReleaseUnused(); }
};

}  // namespace oona
