/*
 * Works out how long one pass of a tune lasts by reading the MIDI file's bytes directly. ReadTrack
 * walks the events of a track and notes tempo changes by absolute tick in a map shared by all
 * tracks, while the caller keeps the latest end tick. That end is rounded to a sixteenth, and the
 * time is summed over the stretches of constant tempo.
 */
#include "midi_length.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "bake_error.h"
#include "files.h"

namespace bake {

namespace {

// Reads big-endian numbers and variable-length quantities, failing instead of
// running past the end.
class MidiReader {
 public:
  MidiReader(const std::string& bytes, const std::string& what) : bytes(bytes), what(what) {}

  uint32_t Fixed(int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | Byte();
    return value;
  }
  // Seven bits come from each byte, and a set top bit means another follows: 0x83 0x60 gives 3 *
  // 128 + 96 = 480.
  uint32_t Variable() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t byte = Byte();
      value = value << 7 | (byte & 0x7F);
      if (!(byte & 0x80)) return value;
    }
    Fail("{}: bad MIDI number", what);
  }
  uint8_t Byte() {
    if (at >= bytes.size()) Fail("{}: MIDI file ends early", what);
    return static_cast<uint8_t>(bytes[at++]);
  }
  uint8_t Peek() const { return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0; }
  void Skip(size_t count) {
    if (bytes.size() - at < count) Fail("{}: MIDI file ends early", what);
    at += count;
  }
  size_t At() const { return at; }

 private:
  const std::string& bytes;
  const std::string& what;
  size_t at = 0;
};

// Walks one track, noting tempo changes; returns the tick where it ends.
uint32_t ReadTrack(MidiReader& in, size_t end, std::map<uint32_t, uint32_t>& tempos) {
  uint32_t tick = 0;
  uint8_t status = 0;
  while (in.At() < end) {
    tick += in.Variable();
    // A byte without the top bit is already event data: the last status still holds, and the byte
    // is left unread.
    if (in.Peek() & 0x80) status = in.Byte();
    if (status == 0xFF) {
      uint8_t type = in.Byte();
      uint32_t length = in.Variable();
      if (type == 0x51 && length == 3)
        tempos[tick] = in.Fixed(3);
      else
        in.Skip(length);
      if (type == 0x2F) return tick;
    } else if (status == 0xF0 || status == 0xF7) {
      in.Skip(in.Variable());
    } else {
      uint8_t kind = status & 0xF0;
      // Program change and channel pressure carry one data byte, the other channel messages two.
      in.Skip(kind == 0xC0 || kind == 0xD0 ? 1 : 2);
    }
  }
  return tick;
}

}  // namespace

double MidiLoopSeconds(const std::filesystem::path& midi) {
  std::string bytes = ReadFile(midi), what = midi.string();
  MidiReader in(bytes, what);
  if (in.Fixed(4) != 0x4D546864) Fail("{}: not a MIDI file", what);
  in.Skip(in.Fixed(4) - 4);
  uint32_t tracks = in.Fixed(2), division = in.Fixed(2);
  // A set top bit means timing in frames, with no ticks per quarter note to divide by.
  if (division & 0x8000 || division == 0) Fail("{}: MIDI timing is not in beats", what);

  std::map<uint32_t, uint32_t> tempos{{0, 500000}};  // microseconds per quarter
  uint32_t lastTick = 0;
  for (uint32_t t = 0; t < tracks; ++t) {
    if (in.Fixed(4) != 0x4D54726B) Fail("{}: bad MIDI track", what);
    size_t length = in.Fixed(4);
    size_t end = in.At() + length;
    lastTick = std::max(lastTick, ReadTrack(in, end, tempos));
    in.Skip(end - in.At());
  }
  // abc2midi ends each track a few ticks after the music; the music itself
  // always ends on a sixteenth.
  uint32_t grid = std::max<uint32_t>(1, division / 4);
  // Rounds to the nearest sixteenth: with division 480 the grid is 120, and an end at 1925 becomes
  // 1920.
  uint32_t musicTicks = (lastTick + grid / 2) / grid * grid;

  double seconds = 0;
  for (auto it = tempos.begin(); it != tempos.end() && it->first < musicTicks; ++it) {
    auto next = std::next(it);
    uint32_t until = next == tempos.end() ? musicTicks : std::min(next->first, musicTicks);
    // Ticks times seconds per quarter, over ticks per quarter: 960 ticks at 500000 and division
    // 480 last 1 second.
    seconds += (until - it->first) * (it->second / 1e6) / division;
  }
  if (seconds <= 0) Fail("{}: the tune has no length", what);
  return seconds;
}

}  // namespace bake
