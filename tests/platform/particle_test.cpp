#include <gtest/gtest.h>

#include <vector>

#include "platform/camera.h"
#include "platform/draw_list.h"
#include "platform/engine_fixture.h"
#include "platform/particle_system.h"

using namespace platform;

namespace {

class Particles : public EngineTest {
 protected:
  // A puff of steam: a burst and a short stream, once.
  ParticleSystem& Steam(bool looping = false) {
    ParticleSystem* p = nullptr;
    LoadScene("Kitchen", [&](Scene& s) {
      p = &s.CreateNode("Steam").AddComponent<ParticleSystem>();
      p->looping = looping;
      p->duration = 1;
      p->rateOverTime = 20;
      p->bursts = {{0, 5, 5}};
      p->startLifetime = {0.5f, 1.5f};
      p->startSpeed = {1, 2};
      p->gravity = {0, -1, 0};
    });
    return *p;
  }
};

}  // namespace

TEST_F(Particles, AOneShotFinishesAfterItsDurationAndLongestLife) {
  ParticleSystem& p = Steam();
  Frames(30);
  EXPECT_TRUE(p.IsPlaying());
  EXPECT_TRUE(p.IsEmitting());
  EXPECT_GE(p.ParticleCount(), 10);
  Frames(36);  // past the 1 s of emission
  EXPECT_FALSE(p.IsEmitting());
  EXPECT_TRUE(p.IsAlive());  // what is out still fades
  Frames(90);                // past 1 s + 1.5 s, the longest life
  EXPECT_FALSE(p.IsAlive());
  EXPECT_FALSE(p.IsPlaying());
  EXPECT_EQ(p.ParticleCount(), 0);

  p.Play();  // plays again from the top, burst included
  Frames(1);
  EXPECT_GE(p.ParticleCount(), 5);
  p.Stop(true, true);
  EXPECT_FALSE(p.IsAlive());
}

TEST_F(Particles, SimulateAdvancesWhileTheTimeScaleIsZero) {
  ParticleSystem& p = Steam(true);
  Frames(10);
  Time::SetTimeScale(0);
  std::vector<ParticleSystem::Particle> before = p.Particles();
  Frames(30);
  ASSERT_EQ(p.ParticleCount(), static_cast<int>(before.size()));
  EXPECT_EQ(p.Particles()[0].position, before[0].position);  // stood still with the game

  for (int i = 0; i < 30; ++i) InFrame([&] { p.Simulate(Time::unscaledDeltaTime(), true, false); });
  EXPECT_GT(p.ParticleCount(), static_cast<int>(before.size()));
  EXPECT_NE(p.Particles()[0].position, before[0].position);
  EXPECT_TRUE(p.IsPaused());  // left to whoever simulates it...
  Time::SetTimeScale(1);
  std::vector<ParticleSystem::Particle> held = p.Particles();
  Frames(10);
  EXPECT_EQ(p.Particles()[0].position, held[0].position);  // ...so the frame does not also advance it

  p.Play();
  p.unscaledTime = true;  // the other way: a system that ignores the game's time
  Time::SetTimeScale(0);
  Frames(10);
  EXPECT_NE(p.Particles()[0].position, held[0].position);
}

TEST_F(Particles, TheSameWorldGivesTheSameEffectUpToTheCap) {
  auto run = [&] {
    ParticleSystem& p = Steam(true);
    p.maxParticles = 12;
    Frames(60);
    return p.Particles();
  };
  std::vector<ParticleSystem::Particle> first = run();
  World::Reset();
  std::vector<ParticleSystem::Particle> second = run();
  ASSERT_EQ(first.size(), 12u);
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, second[i].position);
}

TEST_F(Particles, DrawsAQuadPerLiveParticle) {
  ParticleSystem& p = Steam();
  Node& eye = CreateNode("Camera");
  eye.SetLocalPosition({0, 0, -30});
  auto& camera = eye.AddComponent<Camera>();
  Camera::SetScreenSize({1280, 720});
  Frames(5);
  DrawList list;
  DrawContext ctx{list, camera, {1280, 720}, 1};
  p.Draw(ctx);
  EXPECT_EQ(list.Vertices().size(), static_cast<std::size_t>(p.ParticleCount()) * 6);
  ASSERT_FALSE(list.Commands().empty());
  EXPECT_NE(list.Commands()[0].texture, nullptr);  // the soft disc stands in for a sprite
}
