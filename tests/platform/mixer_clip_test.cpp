/*
 * Checks that sound files decode to the right length and level, that unusable bytes are refused
 * with a reason, and that streaming a clip sounds the same as decoding it whole. The inputs are
 * made in memory: WAV files are assembled byte by byte, and Ogg files are unpacked from base64
 * text. The streaming test plays both forms of one file through two mixers in lockstep and
 * compares their output float by float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/audio_clip.h"
#include "platform/mixer.h"

namespace platform {
namespace {

// A WAV file in memory holding a constant level, so decoding can be checked
// sample by sample.
std::string MakeWav(int channels, int rate, int bits, double seconds, float level) {
  // Rounds to whole frames, so the file can differ slightly from the length asked for: 0.25 s at
  // 11025 Hz is 2756.25 frames and becomes 2756.
  auto frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
  // For example, 0.5 s of 16-bit mono at 22050 Hz is 11025 frames of 2 bytes, or 22050 bytes.
  std::uint32_t dataBytes = frames * channels * (bits / 8);
  std::string out;
  // Appends the low bytes of a value, lowest first, as WAV stores its numbers. The value 16 in
  // four bytes comes out as 16, 0, 0, 0.
  auto put = [&out](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  out += "RIFF";
  // This size counts everything after itself: 4 bytes for the WAVE tag, 24 for the format chunk
  // with its header, 8 for the data chunk's header, then the samples. The first three make 36.
  put(36 + dataBytes, 4);
  out += "WAVEfmt ";
  // Length of the format chunk's body, which is the six fields that follow: 2 + 2 + 4 + 4 + 2 + 2
  // bytes.
  put(16, 4);
  put(1, 2);  // Plain PCM.
  put(channels, 2);
  put(rate, 4);
  // Bytes per second, then bytes per frame. Stereo at 44100 Hz and 16 bits gives 176400 and 4.
  put(rate * channels * bits / 8, 4);
  put(channels * bits / 8, 2);
  put(bits, 2);
  out += "data";
  put(dataBytes, 4);
  for (std::uint32_t i = 0; i < frames * channels; ++i) {
    // WAV keeps 8-bit samples unsigned around 128 and 16-bit samples signed around 0, so level 0.5
    // becomes 192 or 16384. The level has to stay below 1 for 8 bits: 1 would give 256, which
    // wraps to 0 in one byte.
    if (bits == 8)
      put(static_cast<std::uint32_t>(128 + std::lround(level * 128)), 1);
    else
      put(static_cast<std::uint16_t>(std::lround(level * 32767)), 2);
  }
  return out;
}

// Scales a sample from the signed 16-bit range to between -1 and 1, so 16384 reads as 0.5. Side 0
// is left and side 1 is right.
float At(const AudioClip& clip, int frame, int side) { return clip.At(frame, side) / 32768.0f; }

// Every file holds the same level, so changing its rate must leave that level alone and keep the
// length in seconds, whatever the number of frames becomes.
TEST(AudioClip, WavDecodesToTheMixRateWithItsLength) {
  struct Case {
    int channels, rate, bits;
    double seconds;
  };
  // Between them the cases cover mono and stereo, 8 and 16 bits, and four different source rates.
  const Case cases[] = {{1, 22050, 16, 0.5}, {2, 44100, 16, 1.0}, {1, 11025, 8, 0.25}, {2, 48000, 16, 0.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} channels, {} Hz, {} bits", c.channels, c.rate, c.bits));
    std::string error;
    auto clip = AudioClip::Decode(MakeWav(c.channels, c.rate, c.bits, c.seconds, 0.5f), &error);
    ASSERT_TRUE(clip) << error;
    // Two mix frames of slack cover the rounding to whole frames, once when the file is made and
    // once more when its rate is converted.
    EXPECT_NEAR(clip->LengthSeconds(), c.seconds, 2.0 / kMixRate);
    // The middle lies well away from both ends, where a rate conversion has neighbours on one side
    // only.
    int middle = clip->FrameCount() / 2;
    EXPECT_NEAR(At(*clip, middle, 0), 0.5f, 0.01f);
    // Checked for the mono files too, whose single channel has to reach the right side as well.
    EXPECT_NEAR(At(*clip, middle, 1), 0.5f, 0.01f);
  }
}

TEST(AudioClip, RefusesWhatIsNotASound) {
  std::string wav = MakeWav(1, 22050, 16, 0.1, 0.5f);
  // Nothing at all, plain text, a real WAV cut off 10 bytes into the body of its format chunk, and
  // text that has the Ogg marker but no stream behind it.
  const std::string cases[] = {"", "hello, kitchen", wav.substr(0, 30), "OggS but not really Vorbis at all"};
  for (const std::string& bytes : cases) {
    // Declared anew for each case, so that a message left by an earlier one cannot satisfy the
    // check below.
    std::string error;
    EXPECT_EQ(AudioClip::Decode(bytes, &error), nullptr);
    EXPECT_FALSE(error.empty());
  }
}

// A quarter second of a 440 Hz tone at half level, mono, 22050 Hz, as
// SoX encodes it at its lowest quality.
constexpr std::string_view kToneOgg =
    "T2dnUwACAAAAAAAAAACycmkZAAAAAB9GhbQBHgF2b3JiaXMAAAAAASJWAAAAAAAAgD4AAAAAAACqAU9nZ1MAAAAAAAAAAAAAsnJp"
    "GQEAAAANdQt/DmD///////////////+aA3ZvcmJpczQAAABYaXBoLk9yZyBsaWJWb3JiaXMgSSAyMDIwMDcwNCAoUmVkdWNpbmcg"
    "RW52aXJvbm1lbnQpAQAAABgAAABDb21tZW50PVByb2Nlc3NlZCBieSBTb1gBBXZvcmJpcyJCQ1YBAAgAAIAgChnGgNCQVQAAEAAA"
    "QohGxlCnlASXgoUQR8RQh5DzUGrpIHhKYcmY9BRrEEII33vPvffeeyA0ZBUAAAQAQBgFDmLgMQlCCKEYxQlRnCkIQghhOQmWch46"
    "CUL3IIQQLufecu699x4IDVkFAAACADAIIYQQQgghhBBCCimlFFKKKaaYYsoxxxxzzDHIIIMMOuikk04yqaSTjjLJqKPUWkotxRRT"
    "bLnFWGutNefca1DKGGOMMcYYY4wxxhhjjDHGCEJDVgEAIAAAhEEGGWQQQgghhRRSiimmHHPMMceA0JBVAAAgAIAAAAAAR5EUyZEc"
    "yZEkSbIkS9Ikz/Isz/IsTxM1UVNFVXVV27V925d923d12bd92XZ1WZdlWXdtW5d1V9d1Xdd1Xdd1Xdd1Xdd1Xdd1IDRkFQAgAQCg"
    "IzmOIzmOIzmSIymSAoSGrAIAZAAABADgKI7iOJIjOZZjSZakSZrlWZ7laZ4maqIHhIasAgAAAQAEAAAAAACgKIriKI4jSZalaZrn"
    "qZ4oiqaqqqJpqqqqmqZpmqZpmqZpmqZpmqZpmqZpmqZpmqZpmqZpmqZpmqZpmkBoyCoAQAIAQMdxHMdRHMdxHMmRJAkIDVkFAMgA"
    "AAgAwFAUR5Ecy7EkzdIsz/I00TM9V5RN3dRVGwgNWQUAAAIACAAAAAAAwPEcz/EcT/Ikz/Icz/EkT9I0TdM0TdM0TdM0TdM0TdM0"
    "TdM0TdM0TdM0TdM0TdM0TdM0TdM0TdM0TdOA0JBVAAACAAAgiEKGMSA0ZBUAAAQAgBCikTHUKSXBpWAhxBEx1CHkPJRaOgieUlgy"
    "Jj3FGoQQwvfec++99x4IDVkFAAABABBGgYMYeEyCEEIoRnFCFGcKghBCWE6CpZyHToLQPQghhMu5t5x7770HQkNWAQCAAAAMQggh"
    "hBBCCCGEkEJKKYWUYooppphyzDHHHHMMMsgggw466aSTTCrppKNMMuootZZSSzHFFFtuMdZaa8059xqUMsYYY4wxxhhjjDHGGGOM"
    "MYLQkFUAAAgAAGGQQQYZhBBCSCGFlGKKKcccc8wxIDRkFQAACAAgAAAAwFEkRXIkR3IkSZIsyZI0ybM8y7M8y9NETdRUUVVd1XZt"
    "3/Zl3/ZdXfZtX7ZdXdZlWdZd29Zl3dV1Xdd1Xdd1Xdd1Xdd1Xdd1HQgNWQUASAAA6EiO40iO40iO5EiKpAChIasAABkAAAEAOIqj"
    "OI7kSI7lWJIlaZJmeZZneZqniZroAaEhqwAAQAAAAQAAAAAAKIqiOIrjSJJlaZrmeaoniqKpqqpomqqqqqZpmqZpmqZpmqZpmqZp"
    "mqZpmqZpmqZpmqZpmqZpmqZpmiYQGrIKAJAAANBxHMdxFMdxHEdyJEkCQkNWAQAyAAACADAUxVEkx3IsSbM0y7M8TfRMzxVlUzd1"
    "1QZCQ1YBAIAAAAIAAAAAAHA8x3M8x5M8ybM8x3M8yZM0TdM0TdM0TdM0TdM0TdM0TdM0TdM0TdM0TdM0TdM0TdM0TdM0TdM0TdM0"
    "IDRkJQAABACAIMe0gyQJhKCC5BnEHMSkGYWgguQ6BiXF5CGnoGLkOcmYQeSC0kWmIggNWREARAEAAMYgxhBzyDknpZMUOeekdFIa"
    "CKGljlJnqbRaYswoldpSrQ2EjlJILaNUYi2tdtRKrSW2AgAAAhwAAAIshEJDVgQAUQAAhDFIKaQUYow5yBxEjDHoGGSGMQYhc05B"
    "xxyFVCoHHXVQUsMYc45BqKCDVDpHlYNQUkedAACAAAcAgAALodCQFQFAnACAQZI0zdI0z7M0z/M8UVRVTxRV1RI90/RMU1U901RV"
    "UzVlV1RNWbY80TQ901RVzzRVVTRV2TVN1XU9VbVl01V1WXRV3XZt2bddWRZuT1VlW1RdWzdVV9ZVWbZ9V7ZtXxJFVRVV1XU9VXVd"
    "1XV123RdXfdUVXZN15Vl03Vt2XVlW1dlWfg1VZVl03Vt2XRd2XZlV7dVWdZt0XV9XZVl4Tdl2fdlW9d9WbeVYXRd21dlWfdNWRZ+"
    "2ZaF3dV1X5hEUVU9VZVdUVVd13RdW1dd17Y11ZRd03Vt2VRdWVZlWfddV9Z1TVVl2ZRl2zZdV5ZVWfZ1V5Z1W3RdXTdlWfhVV9Z1"
    "V7eNY7ZtXxhdV/dNWdZ9VZZ1X9Z1YZh129c1VdV9U3Z94XRlXdh93xhmXReOz3V9X5Vt4Vhl2fh14ReWW9eF33NdX1dt2RhW2TaG"
    "3feNYfZ941h12xhmWze6uk4YfmE4bt84qrYtdHVbWF7dNurGT7iN36ipqq+brmv8piz7uqzbwnD7vnJ8ruv7qiwbvyrbwm/runLs"
    "vk/5XNcXVlkWhtWWhWHWdWHZhWGp2royvLpvHK+tK8PtC43fV4aqbRvLq9vCMPu28NvCbxy7sTMGAAAMOAAABJhQBgoNWREAxAkA"
    "WCTJ8yzLEkXLskRRNEVVFUVRVS1NM01N80xT0zzTNE1TdUXTVF1L00xT8zTT1DzNNE3VdFXTNGVTNE3XNVXTdkVVlWXVlWVZdV1d"
    "Fk3TlUXVdGXTVF1ZdV1XVl1XliVNM03N80xT8zzTNFXTlU1TdV3L81RT80TT9URRVVVTVV1TVWVX8zxT9URPNT1RVFXTNWXVVFVZ"
    "NlXTlk1TlWXTVW3ZVWVXll3Ztk1VlWVTNV3ZdF3Xdl3Xdl3ZFXZJ00xT8zzT1DxPNU1TdV1TVV3Z8jzV9ERRVTVPNFVVVV3XNFVX"
    "tjzPVD1RVFVN1FTTdF1ZVlVTVkXVtGVVVXXZNFVZdmXZtl3VdWVTVV3ZVF1ZNlVTdl1XtrmyKqueacqyqaq2bKqq7Mq2beuu6+q2"
    "qJqya5qqbKuqqruya+u+LMu2LKqq65quKsumqsq2LMu6Lsu2sKuua9um6sq6K8t0WbVd3/Ztuuq6tq/Krq+7smzrru3qsm7bvu+Z"
    "piybqinbpqrKsiy7tm3Lsi+Mpunapqvasqm6su26rq7LsmzbomnKsqm6rm2qpizLsmz7sizbturKuuzasu27rizbsm0Lu+wKs6+6"
    "sq27sm0Lq6vatuzbPltXdVUAAMCAAwBAgAlloNCQlQBAFAAAYAxjjEFolHLOOQiNUs45ByFzDkIIqWTOQQihpMw5CKWklDkHoZSU"
    "QgilpNRaCKGUlForAACgwAEAIMAGTYnFAQoNWQkApAIAGBxH00zTdWXZGBbLEkVVlWXbNobFskRRVWXZtoVjE0VVlWXb1nU0UVRV"
    "WbZt3VeOU1Vl2bZ9XTgyVVWWbVvXfSNVlm1b14WhkirLtm3rvlFJtm1dN4bjqCTbtu77vnEs8YWhsCyV8JVfOCqBAADwBAcAoAIb"
    "Vkc4KRoLLDRkJQCQAQAAGKSUUUopo5RSSinGlFKMCQAAGHAAAAgwoQwUGrIiAIgCAACcc84555xzzjnnnHPOOeecc8455xhjjDHG"
    "GGOMMcYYY4wxxhhjjDHGGGOMMcYYY4wxxgQA7EQ4AOxEWAiFhqwEAMIBAACEFIKSUimllBI556SUUkoppZTIQQillFJKKaVE0kkp"
    "pZRSSimlcVBKKaWUUkopoZRSSimllFJKCaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkop"
    "pZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSgEAJg8OAFAJNs6wknRWOBpcaMhKACA3AABQijnGJJSQSkglhBBK5RiE"
    "zkkJKbVWQgqthAo6aJ2jkFJLrZWUSkmZhBBCKKGEUlopJbVSMgihhFBKCCGlUkoJoWVQQgollJRSSS20VErJIIRQWgmpldRaCiWV"
    "lEEpqYSSUiqttZRKSq2D0lIprbXWSkohlZZSB6WkllIppbUWSmuttU5SKS2k1lJrrZVWSimdpZRKSa21llprKaVWQimttNJaKSW1"
    "1lJrLZXUWkutpdZSa62l1kopJaWWWmuttZZaKim1lEIppZWSQmqppdZKKi2E0FJJpZVWWmsppZRKKCWVlFoqqbWWUmilhdJKSSWl"
    "lkoqKaXUUiqhlBJSKqGV1FJrqaWWSiottdRSK6mUlkpKqRQAAHTgAAAQYESlhdhpxpVH4IhChgkoAAAQBAAYiJCZQKAACgxkAMAB"
    "QoIUAFBYYChd6IIQIkgXQRYPXDhx44kbTujQBgAYiJCZAKEYIiRkA8AERYV0ALC4wChd6IIQIkgXQRYPXDhx44kbTujQAgEAAAAA"
    "wAEAHwAABwYQEdFchsYGR4fHB0iICAAAAAAAAAAAAAAAgE9nZ1MABIgVAAAAAAAAsnJpGQIAAAAaz3PfDBkXFxYWFhYXFxUWGm5v"
    "7qgrAP0GgSMAbR8OAAAg+iyPFOd/KwB+d8meRwDJF6EaAQAAAFASAJC+/UIjAH53yV7rAJIHoRoBAAAAUGoCgNrXg4QAfnfJXqkA"
    "km+AagQAAACADABMNs84AH53yd6aACRXhGoEAAAAwBYA0F59FwB+d8leVgDJF6EaAQAAACABAN4xZwwAfnfJXlYAyQfgCED/1q8E"
    "AAAAqPzIAH53yZ5FAMkXoBoBAAAAUCIASHd+OAoAfnfJnkcAyRehGgEAAADQMgAo9/ImogB+d8leVgDJC3AEoP/2YQEAAABmmwB6"
    "d2FPawDxjVCNAAAAAJAAlGDunjEAYmnm3lWgrJePI3QEoH4AAADM7+gnjmN9JAA=";

// Turns base64 text into raw bytes. Each character adds six bits at the low end of an accumulator,
// and a byte is taken from the top of the unread bits as soon as eight are there. For TWFu the
// count goes 6, 12, 10, 8 before each check, and the output is Man.
std::string FromBase64(std::string_view text) {
  // A character's place in this string is its six-bit value: A is 0, a is 26, 0 is 52 and the
  // slash is 63.
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    std::size_t value = kAlphabet.find(c);
    if (value == std::string_view::npos) continue;  // Padding.
    // Bits already written are not cleared. They drift up and fall off the unsigned 32-bit value,
    // which is harmless because at most 12 unread bits are held and the mask below cuts out a
    // single byte.
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  // Left-over bits are dropped. TWE= carries 18 bits, which gives the two bytes Ma and leaves 2
  // bits that mean nothing.
  return out;
}

// A lossy file cannot be checked against exact samples, so its length, its loudest point and the
// match between its two sides stand in for them.
TEST(AudioClip, OggDecodesWithItsLengthAndLevel) {
  std::string error;
  auto clip = AudioClip::Decode(FromBase64(kToneOgg), &error);
  // Has to stop the test here, since the lines below go through the pointer.
  ASSERT_TRUE(clip) << error;
  EXPECT_NEAR(clip->LengthSeconds(), 0.25, 0.005);
  // A tone swings through zero, so one sample tells nothing about its level. The largest absolute
  // value over the whole clip does.
  float peak = 0;
  for (int i = 0; i < clip->FrameCount(); ++i) {
    peak = std::max(peak, std::fabs(At(*clip, i, 0)));
    // An assert rather than an expect, so a mismatch ends the test at its first frame instead of
    // being reported for thousands.
    ASSERT_EQ(clip->At(i, 0), clip->At(i, 1)) << "mono feeds both sides";
  }
  // A wide margin, since low-quality encoding shifts the peak a little.
  EXPECT_NEAR(peak, 0.5f, 0.08f);
}

// A quarter second of two tones, 440 Hz on the left and 660 Hz on the right,
// stereo at the mixer's rate, as SoX encodes it at its lowest quality.
constexpr std::string_view kStereoOgg =
    "T2dnUwACAAAAAAAAAABotRg1AAAAAKKChDEBHgF2b3JiaXMAAAAAAkSsAAAAAAAAyK8AAAAAAADJAU9nZ1MAAAAAAAAAAAAAaLUY"
    "NQEAAABawjwyEGD//////////////////8UDdm9yYmlzNAAAAFhpcGguT3JnIGxpYlZvcmJpcyBJIDIwMjAwNzA0IChSZWR1Y2lu"
    "ZyBFbnZpcm9ubWVudCkBAAAAGAAAAENvbW1lbnQ9UHJvY2Vzc2VkIGJ5IFNvWAEFdm9yYmlzIUJDVgEAAAEAFGNWKWaZUpJbihlz"
    "mDFnGWPUWoolhBRCKKVzVlurKbWaWsq5xZxzzpViUilFmVJQW4oZY1IpBhlTEltpIYQUQgehcxJbaa2l2FpqObacc62VUk4ppBhT"
    "iEromFJMKaQYU4pK6Jxz0DnmnFOMSgg1lVpTyTGFlFtLKXROQgephM5SS7F0kEoHJXRQOms5lRJTKZ1jVkJquaUcU8qtpphzjIHQ"
    "kFUAAAEAwEAQGrIKAFAAABCGoSiKAoSGrAIAMgAABOAojuIokiI5kmM5FhAasgoAAAIAEAAAwHAUSZEUy9EcTdIszdI8U5ZlWZZl"
    "WZZlWZZd13VdIDRkFQAAAQBAKAcZxRgQhJSyEggNWQUAIAAAAIIowxADQkNWAQAAAQAIUR4h5qGj3nvvEXIeIeYdg9577yG0Xjnq"
    "oaTee++99x5777n33nvvkWFeIeehk9577xFiHBnFmXLee+8hpJwx6J2D3nvvvfeec+451957752j3kHpqdTee++Vk14x6Z2jXnvv"
    "JdUeQuqlpN5777333nvvvffee++9955777333nvvrefeau+9995777333nvvvffee++9995777333nvvgdCQVQAAEAAAYRg2iHHH"
    "pPfae2GYJ4Zp56T3nnvlqGcMegqx9557773X3nvvvffeeyA0ZBUAAAgAACGEEFJIIYUUUkghhhhiyCGHHIIIKqmkoooqqqiiiiqq"
    "LKOMMsook4wyyiyjjjrqqMPOQgoppNJKC620VFtvLdUehBBCCCGEEEIIIYQQvvceCA1ZBQCAAAAwxhhjjEEIIYQQQkgppZRiiimm"
    "mAJCQ1YBAIAAAAIAAAAsSZM0R3M8x3M8x1M8R3RER3RER5RESbRETfREUTRFVbRF3dRN3dRNXdVN27VVW7ZlXdddXddlXdZlXdd1"
    "Xdd1Xdd1Xdd1XbeB0JBVAAAIAABhkEEGGYQQQkghhZRSijHGGHPOOSA0ZBUAAAgAIAAAAEBxFEdxHMmRJMmyLM3yLM8SNVMzNVNz"
    "NVdzRVd1Tdd0Vdd1Tdd0TVd0Vdd1XVd1Vdd1Xdd1Xdc0Xdd1XdN1Xdd1Xdd1Xdd1XRcIDVkFAEgAAOg4juM4juM4juM4jiQBoSGr"
    "AAAZAAABACiK4jiO4ziSJEmWpVma5VmiJmqiqIqu6QKhIasAAEAAAAEAAAAAACiWoimapGmaplmapmmapmmapmmapmmapmmapmma"
    "pmmapmmapmmapmmapmmapmmapmmapmmapmmapmkaEBqyCgCQAABQcRzHcRzHkRzJkRxHAkJDVgEAMgAAAgBQDEdxHEeSLMmSNMuy"
    "NE3zRFF0TdU0XdMEQkNWAQCAAAACAAAAAABQLEmTNE3TNEmTNEmTNE3TNEfTNE3TNE3TNE3TNE3TNE3TNE3TNE3TNE3TNE3TNE3T"
    "NE3TLMuyLMuyLCA0ZCUAEAUAQELLLfbaM4A0k9h7aJR31HuvDfPQau8lYhpazTl2UEuLNccQMuWotdo5ZJCj1kupkHJQAqEhKwSA"
    "0AwAg+MAkqYBkqYBAAAAAAAAgOR5gCeKgCaaAAAAAAAAACB5HqCZIuCZIgAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAkucBnmkCnmgCAAAAAAAAgGaagCiqgKmqAAAAAAAAAKCZJiCqImCq"
    "KgAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAkucBnmkC"
    "nmkCAAAAAAAAgGaagKmqgCiqAAAAAAAAAKCZJmCqKiCqIgAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAgAAAgAAHAIAAC6HQkBUBQJwAgMFxNAsAABxJ"
    "0jQAAHAkSdMAAMDSNFEEAABL00QRAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAEAAAMCAAwBAgAlloNCQlQBAFACAwVA0DWBZAMsCaBpA0wCiB/A8gGkCAAEAAAUOAAABNmhKLA5QaMhKACAKAMCg"
    "KJZlWZ4Hy9I0UYRlaZooQtM8zzShaZ5nmhBFUTRNiKIomiZM0zRVFZimqgoAAChwAAAIsEFTYnGAQkNWAgAhAQAGR7EsTfM8zxNF"
    "0zRNaJrniaIomqZpqio0zfNEURRN0zRVFZrmeaIoiqapqqoLTfM8URRF01RVVYXniaIomqZpqqrrwvNEURRN01RV1XUhiqZomqap"
    "qqrqukAUTdM0VdV1XReIommaqqq6riwDUTRN01RV15VlYJqqqaqqK7uyDFBNVXVd15VlgKq6ruvKsmwDVNV1XVeWZRvguq4sy7Js"
    "2wBcV3Zl2bYFAAAcOAAABBhBJxlVFmGjCRcegEJDVgQAUQAAgDFMKaaUUUpCSCE0SkkIJYRMSkqppZRBSKmkUjIIqaRUSiYlpdRS"
    "yiCkUlIpGYRUSiqlAACwAwcAsAMLodCQlQBAHgAAYIxSjDnnnJSSKeecc05KyRRjzjknpWTMOeeck1Iy5pxzzkkpnXMOQgillM45"
    "ByGEUkoIIYQQQimllBBCCKGUUkoIIYRQSiklhBBCKAAAqMABACDARpHNCUaCCg1ZCQCkAgAYHMeyNM3zRNE0LUnSNM/zPFFUVU2S"
    "NM3zPE80VZXneZ4oiqJpqirP8zxRFEXTVFWuK4qiaZqqqrpkWRRF0TRVVXVhmqapqq7ryjBN01RV15Vd2LZqqq4ryzZ0XVVd1XVt"
    "Gbiu68qybQNZdl1Zlm0BAOAJDgBABTasjnBSNBZYaMhKACADAIAgBCGlFEJKKYSUUggppRASAAAw4AAAEGBCGSg0ZEUAECcAADBG"
    "qaOUUkMJpZRSSimllFIqKaWUUkoppZRSSimllFIqKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJK"
    "KaOUUkoppZRSSimllFJKKZWUUkoppZRSSimllFJKKaWSUkoppZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJK"
    "KaWUUkcppZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJK"
    "KaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJK"
    "KaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJKKaXWWmuttdZaa6211lprrbXWWmuttdZaa6211lprrbXWWmuttdZaa6211lpr"
    "rbXWWmuttdZaa6211goA0I1wANB9MKEMFBqyEgBIBQAAjFHKOSglpVQhxJhzUEJKLUKIMQeltFZjzphzUFIqraScOecgpBRbi7mU"
    "zklpLdVSckqdk9JirDnmnEsppbXYYsk5l5JKTDHmmHOOsaSUWqkp51pjKS3FWGvOOeeUUmopt5xzzq2lVFusBQBgNjgAQCTYsDrC"
    "SdFYYKEhKwGAkAAAxBClGHMOQgghhFBSqhRjzkEIIYQQSimVYsw5CCGEEEIpJWPMOQchhBBKKKlkijHnIIQQQiilpIw55xyEEEII"
    "oZSSMeecgxBCCKGklDrnnHMQQgghhFRKSp1zEEIIoYRSSkkphBBCCCGEEFIqKYUQQgghhFJKSSWlEEIIIYQQQkilpJRSCCGEEEIp"
    "JaWSUgqlhBBCCKGklFJKIYQQQgghpJRSSqmUEEIIIYSUUkkppRRCKCGEUAAAwIEDAECAEXSSUWURNppw4QEoNGQlABAFAMAY5piT"
    "FhSgFHPScqYghNRq8BRUDFIMmoKMOWi5c9IxxqSG0krnnNQUc2wptR6MUc743gQAACAIAAgwAQQGCApGIQgQxgAABCEyQyQUVsEC"
    "gzJocJgHAA8QERIBQGKCotWFC9DFAC7QhbscEIIgCIIgLBqAAiTAgRPc4Alv8AQ3cAIdRUkdCAAAAAAABQB8AAAgFEBERDNXYXGB"
    "kaGxwdHh8QEiAAAAAACiAPABAICEABERzVyFxQVGhsYGR4fHB0gAACCAAAAAAAAIIAABAQEAAAAAgAAAAAABAU9nZ1MABBErAAAA"
    "AAAAaLUYNQIAAAAntUGNBy1cQEBBQ2p0b/c5U73XAwfQFgDgAMB73/HN31oDCNGZph0ft47aIgsEpBwcHBwcHJS6lAAafN98F9vM"
    "YgDOFVgCgu2jepgPEt8fsMcTDiD2x/t/AI8RAAAAAAAAAAAAAAAAAAAAAAAAwNXl1YOjB7+//C6LcbONjAwBGflm853o/nDn7p3X"
    "X3v9tW9eu3snAT58Xz0Xa63idnCuYBIQfJ/sw+gA2Rtgr+cLAD4H7MefAsAdAAAAAAAAAAAAAAAAAAAAAAAAAACA0pMhAACEbwI+"
    "fF89F2ut4nZwrmASEHyf7MPoANlbYK/nOwB8BljrdwAAAAAAAAAAAAAAAAAAAAAAAAAAAADZAQMAwF/5K2cLPnxfPRdrreJ2cK5g"
    "EhB8n+zD6ADZG2Cv5wsAPgfsL58B4DEAAAAAAAAAAAAAAAAAAAAAAAAAAABO90MAALD99wQefN98Z3PN4k5wruA7IPg+2YfpANlT"
    "YK/nC4A+B+Z++gQAdwAAAAAAAAAAAAAAAAAAAAAAAAAAAPvRYgAAxOIkQm8BPgtfK110301Ig2bbTQh4hY/wYTSI9x7gXPExwOOL"
    "+a6IAAAAAABAQkkCAAAAAAAAAAAAWDrXtmcWO78PXXxdbI4WASrmZvf3Rw8exZKFyGZMnNAd1/TqR46ISuXu9s9/fB1HR0OCYkKA"
    "Ag==";

// A streamed clip plays the very samples of its file decoded whole, as mixed:
// through its windows, past a loop's end and round again, at a pitch that
// falls between frames, and after stretches muted that it decodes through or
// seeks past.
TEST(AudioClip, StreamedPlaysTheSamplesOfTheWholeDecodeAndLoops) {
  const std::string file = FromBase64(kStereoOgg);
  std::string error;
  auto whole = AudioClip::Decode(file, &error);
  ASSERT_TRUE(whole) << error;
  // Streaming takes its buffer by move, so it gets one of its own.
  Bytes bytes = ToBytes(file);
  auto streamed = AudioClip::Stream(std::move(bytes), &error);
  ASSERT_TRUE(streamed) << error;
  ASSERT_TRUE(streamed->IsStreamed());
  // A streamed clip has no complete set of samples to hand out, yet it must know its full frame
  // count from the start, as the next check demands.
  EXPECT_TRUE(streamed->Samples().empty());
  EXPECT_EQ(streamed->FrameCount(), whole->FrameCount());
  EXPECT_EQ(streamed->Channels(), 2);

  // One way of playing the clip, applied alike to the whole and the streamed form. The text names
  // the case in failure messages.
  struct Case {
    const char* what;
    float pitch;
    bool loop;
    int mutedFrames;  // from a third of the way in
  };
  // Pitch 1.37 lands between source frames, so both forms must blend the same neighbours. At pitch
  // 0.8 the 9000 muted frames stand for about 7200 frames of the clip, against 1500 in the short
  // case.
  const Case cases[] = {{"once", 1, false, 0},
                        {"looping", 1, true, 0},
                        {"between frames", 1.37f, true, 0},
                        {"muted for a little", 1, true, 1500},
                        {"muted past a window", 0.8f, true, 9000}};
  // Two and a half clip lengths of output, so 11000 frames would give 27500. Every looping case
  // passes the end at least once, even at pitch 0.8, which covers two lengths. The case without a
  // loop ends in silence that must match too.
  const int total = whole->FrameCount() * 5 / 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A mixer for each form, both new for every case, so that no position or mute state carries
    // over or is shared.
    Mixer fromWhole, fromStream;
    const PlayOptions options{.pitch = c.pitch, .loop = c.loop};
    // Without these two checks, a pair of mixers that both failed to start a voice would give
    // equal silence and pass the comparison.
    ASSERT_NE(fromWhole.Play(whole, options), kNoVoice);
    ASSERT_NE(fromStream.Play(streamed, options), kNoVoice);
    // Counts frames that are not silent in the expected output, as proof that the comparison was
    // made on real sound.
    int sounding = 0;
    for (int done = 0; done < total;) {
      // Decided once per batch from its first frame, so a muted stretch is a whole number of
      // 700-frame batches. A setting of 1500 mutes two or three of them, 1400 or 2100 frames.
      const bool muted = c.mutedFrames > 0 && done >= total / 3 && done < total / 3 + c.mutedFrames;
      // Both mixers get the same setting before either renders, which keeps them in step.
      for (Mixer* mixer : {&fromWhole, &fromStream}) mixer->SetGroupMuted(AudioGroup::kEffects, muted);
      const int frames = 700;  // not a window's divisor, so windows run out mid-render
      // Left and right alternate in the result, so 700 frames are 1400 floats. Index 5 is frame 2
      // of the batch, right side. The comparison below is exact, which holds only if both forms go
      // through the same arithmetic.
      const std::vector<float> expected = fromWhole.MixForTest(frames);
      const std::vector<float> got = fromStream.MixForTest(frames);
      for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(got[i], expected[i]) << "frame " << done + static_cast<int>(i / 2) << ", side " << i % 2;
      // Takes one left and right pair at a time and adds 1 if either side is not zero.
      for (std::size_t i = 0; i < expected.size(); i += 2) sounding += expected[i] != 0 || expected[i + 1] != 0;
      done += frames;
    }
    // The lowest count that still shows real playback. A loop should sound for the whole run less
    // the mute, which can overrun by up to a batch, hence the 700. A single play, at pitch 1,
    // sounds for the clip's length. The last 100 allow for frames that are zero on both sides.
    // With 27500 frames in all and 9000 muted, more than 17700 must sound.
    EXPECT_GT(sounding, (c.loop ? total - c.mutedFrames - 700 : whole->FrameCount()) - 100);
  }
}

// Each file fails in its own way: the right rate but a WAV, real Vorbis but at 22050 Hz, and the
// Ogg marker with no Vorbis after it.
TEST(AudioClip, StreamsOnlyVorbisAtTheMixRate) {
  const std::string cases[] = {MakeWav(2, kMixRate, 16, 0.1, 0.5f), FromBase64(kToneOgg), "OggS but not Vorbis"};
  for (const std::string& file : cases) {
    Bytes bytes = ToBytes(file);
    std::string error;
    // The move is just a cast that lets Stream take the buffer. A refusal must leave the buffer
    // with the caller, who can then pass the same bytes to Decode, so reading its size afterwards
    // is part of the contract being tested.
    EXPECT_EQ(AudioClip::Stream(std::move(bytes), &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(bytes.size(), file.size()) << "left for a whole decode";
  }
}

}  // namespace
}  // namespace platform
