#include "support/engine_test.h"

namespace oona {
namespace {

class CameraTest : public EngineTest {
 protected:
  CameraTest() {
    options.windowSize = {360, 640};
    Relaunch();
    WriteContent("Halves.svg",
                 "<svg width=\"200\" height=\"100\"><path d='M0 0H100V100H0Z' fill='#F00'/>"
                 "<path d='M100 0H200V100H100Z' fill='#00F'/></svg>");
    Spawn("Image: {}");
  }
};

// The game's textures belong to the camera's renderer, which must outlive every size of picture.
TEST_F(CameraTest, AfterAResizePicturesHaveTheWindowsNewSizeAndShape) {
  Spawn("{size: 400, Image: {sprite: Halves}}");
  host->Capture();
  for (const Pixels window : {Pixels(480, 640), Pixels(360, 840), Pixels(720, 1280)}) {
    host->Resize(window);
    const Bitmap shot = host->Capture();
    ASSERT_EQ(shot.size, window);
    // Four units to a pixel at the first two sizes, two at the last.
    const int side = window.x == 720 ? 2 : 1;
    const Rgba left = shot.At(window.x / 2 - 25 * side, window.y / 2);
    const Rgba right = shot.At(window.x / 2 + 25 * side, window.y / 2);
    EXPECT_TRUE(left.r > 240 && left.b < 16 && right.b > 240 && right.r < 16) << window.x << "x" << window.y;
  }
}

}  // namespace
}  // namespace oona
