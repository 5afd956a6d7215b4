/*
 * Picks the guide's animation for a step number and plays it on her picture. The step functions
 * are plain lookups in fixed id tables and keep no state, so the caller decides when to play or
 * replay. GuideAnimator looks its sprites up in Awake; after that Play restarts a clip, Update
 * turns elapsed time into a frame number, and both draw through Show.
 */
#include "tutorial/guide_animation.h"

#include <algorithm>
#include <string_view>

#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/world.h"
#include "shell/widgets/sprites.h"

namespace kalvette {

namespace {

// Both ends belong to the range: {129, 132} holds 129, 130, 131 and 132, and a single step is
// written {5, 5}.
struct IdRange {
  int first;
  int last;
};

constexpr IdRange kFoldHands[] = {{5, 5},     {12, 12},   {21, 21},   {38, 38},   {71, 71},   {89, 89},   {96, 96},
                                  {107, 107}, {118, 118}, {127, 127}, {129, 132}, {134, 139}, {141, 141}, {143, 143},
                                  {152, 152}, {164, 164}, {172, 172}, {189, 189}, {197, 203}, {208, 208}, {223, 223},
                                  {226, 226}, {228, 228}, {230, 230}, {239, 239}, {241, 241}, {243, 243}, {252, 252},
                                  {254, 254}, {266, 267}, {269, 272}, {293, 293}, {295, 299}, {301, 305}, {308, 308},
                                  {313, 323}, {325, 343}};
constexpr IdRange kDisappointed[] = {{16, 17}, {74, 74}};
constexpr IdRange kCelebrate[] = {{18, 18}, {46, 46}, {65, 68}, {251, 251}, {258, 258}};
constexpr IdRange kMoveBothHands[] = {{33, 33}, {45, 45}, {103, 103}, {108, 108}, {177, 177}, {194, 194}, {213, 213}};

constexpr IdRange kReplayLater[] = {{39, 39},   {65, 68},   {152, 152}, {164, 164}, {239, 243}, {247, 247},
                                    {251, 251}, {253, 254}, {258, 258}, {273, 275}, {278, 281}, {283, 286}};
// Each of these ranges stands in kReplayLater too, so a step listed here answers true to both
// replay questions.
constexpr IdRange kReplayAtOnce[] = {{273, 275}, {278, 281}, {283, 286}};

template <std::size_t N>
bool In(const IdRange (&ranges)[N], int id) {
  return std::any_of(std::begin(ranges), std::end(ranges), [id](IdRange r) { return id >= r.first && id <= r.last; });
}

// A clip may have no more than kMaxFrames frames; count tells how many of the slots are filled.
struct Clip {
  std::string_view frames[GuideAnimator::kMaxFrames];
  int count;
  double frameSeconds;
  bool loop;
};

// By GirlAnimation. Idle breathes twice and blinks.
constexpr Clip kClips[] = {
    {{"GuideIdle0", "GuideIdle1", "GuideIdle0", "GuideIdle2"}, 4, 0.45, true},
    {{"GuideFold0", "GuideFold1", "GuideFold2"}, 3, 0.15, false},
    {{"GuideDisappointed0", "GuideDisappointed1", "GuideDisappointed2"}, 3, 0.25, false},
    {{"GuideCelebrate0", "GuideCelebrate1", "GuideCelebrate2"}, 3, 0.18, false},
    {{"GuideHands0", "GuideHands1", "GuideHands2"}, 3, 0.2, false},
};

// The enum value is the index, so the rows of kClips must keep the order of GirlAnimation.
const Clip& ClipOf(GirlAnimation a) { return kClips[static_cast<int>(a)]; }

}  // namespace

// The four tables share no id, so the order of the tests does not matter; a step in none of them
// gets idle.
GirlAnimation AnimationForStep(int id) {
  if (In(kFoldHands, id)) return GirlAnimation::foldHands;
  if (In(kDisappointed, id)) return GirlAnimation::disappointed;
  if (In(kCelebrate, id)) return GirlAnimation::celebrate;
  if (In(kMoveBothHands, id)) return GirlAnimation::moveBothHands;
  return GirlAnimation::idle;
}

bool DisappointedOnlyOnce(int id) { return id == 16 || id == 17; }
bool ReplaysFigureLater(int id) { return In(kReplayLater, id); }
bool ReplaysAtOnceWhenStopped(int id) { return In(kReplayAtOnce, id); }

// The last Show draws frame 0 of whatever playing_ holds, so a Play that came before the sprites
// were loaded still gets its picture.
void GuideAnimator::Awake() {
  for (std::size_t a = 0; a < std::size(kClips); ++a) {
    for (int f = 0; f < kClips[a].count; ++f)
      sprites_[a][static_cast<std::size_t>(f)] = kit::FindSprite(kClips[a].frames[f]);
  }
  Show(0);
}

void GuideAnimator::Play(GirlAnimation animation) {
  playing_ = animation;
  elapsed_ = 0;
  // Drawn here because Update compares frame numbers only: going from frame 0 of one clip to frame
  // 0 of another would look like no change.
  Show(0);
}

void GuideAnimator::Update() {
  const Clip& clip = ClipOf(playing_);
  elapsed_ += platform::Time::deltaTime();
  int frame = static_cast<int>(elapsed_ / clip.frameSeconds);
  // At 2.0 s idle reaches frame 4, which wraps to 0; foldHands at 0.5 s reaches 3 and is held at
  // 2, its last.
  frame = clip.loop ? frame % clip.count : std::min(frame, clip.count - 1);
  if (frame != frame_) Show(frame);
}

void GuideAnimator::Show(int frame) {
  frame_ = frame;
  auto* image = node().GetComponent<platform::UiImage>();
  const auto& sprite = sprites_[static_cast<std::size_t>(playing_)][static_cast<std::size_t>(frame)];
  // With no sprite found the former picture stays, though frame_ has already moved on.
  if (image && sprite) image->sprite = sprite;
}

}  // namespace kalvette
