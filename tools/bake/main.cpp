// bake: one subcommand per kind of asset. The build runs one bake per output
// file; any bad input ends it with a message naming the file, and exit code 1.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "balance_join.h"
#include "bundle.h"
#include "contact_sheet.h"
#include "data_file.h"
#include "icon.h"
#include "sound.h"
#include "text_table.h"
#include "zip_write.h"

namespace {

using Path = std::filesystem::path;

// What the command line gave; each subcommand uses a few of these.
struct Args {
  // Only the tune subcommand fills soundfont.
  Path in, out, soundfont;
  // The open-ended file lists of bundle, text and balance, in command-line order.
  std::vector<Path> inputs;
  std::string entry;
  // Read by icon alone; 256 stands when --size is not given.
  int size = 256;
};

// One row of the command table. declare runs before parsing and ties the subcommand's options to
// fields of the shared Args; run reads those fields afterwards. Both are plain function pointers,
// so the lambdas below cannot capture anything and all values pass through Args.
struct Command {
  const char* name;
  const char* help;
  void (*declare)(CLI::App&, Args&);
  void (*run)(const Args&);
};

// Drives both the declaration of subcommands and their dispatch, so a new one needs just a row
// here. Names must differ, because the name is the key for both.
const Command kCommands[] = {
    {"bundle", "Cut SVG sheets into sprites and pack them into a bundle",
     [](CLI::App& c, Args& a) {
       // Positionals fill in the order they are declared: with "bundle a.kvb x.svg y.svg", out is
       // a.kvb and inputs holds the two sheets.
       c.add_option("out", a.out, "The bundle to write (.kvb)")->required();
       c.add_option("sheets", a.inputs, "The bundle's SVG sheets")->required();
     },
     [](const Args& a) { bake::BakeBundle(a.out, a.inputs); }},
    {"contact", "Draw a bundle's sprites on a labelled grid",
     [](CLI::App& c, Args& a) {
       c.add_option("bundle", a.in, "The bundle (.kvb)")->required();
       c.add_option("out", a.out, "The PNG to write")->required();
     },
     [](const Args& a) { bake::DrawContactSheet(a.in, a.out); }},
    {"cat", "Write one entry of a bundle to standard output",
     [](CLI::App& c, Args& a) {
       c.add_option("bundle", a.in, "The bundle (.kvb)")->required();
       c.add_option("entry", a.entry, "The entry, e.g. atlas.json")->required();
     },
     [](const Args& a) {
       std::string bytes = bake::ReadZipEntry(a.in, a.entry);
       // The length is passed along, so a zero byte inside a binary entry does not end the output.
       std::fwrite(bytes.data(), 1, bytes.size(), stdout);
     }},
    {"text", "Check the text tables and join them into one",
     [](CLI::App& c, Args& a) {
       c.add_option("out", a.out, "The joined table to write")->required();
       c.add_option("tables", a.inputs, "The tables (.txt)")->required();
     },
     [](const Args& a) { bake::JoinTables(a.out, a.inputs); }},
    {"data", "Copy a data file, checking JSON first",
     [](CLI::App& c, Args& a) {
       c.add_option("in", a.in, "The source file")->required();
       c.add_option("out", a.out, "Where it goes")->required();
     },
     [](const Args& a) { bake::CopyDataFile(a.in, a.out); }},
    {"balance", "Check the balance files row by row and join them into the shipped document",
     [](CLI::App& c, Args& a) {
       c.add_option("out", a.out, "The document to write")->required();
       c.add_option("files", a.inputs, "One file per street and the shared file (.json)")->required();
     },
     [](const Args& a) { bake::JoinBalance(a.out, a.inputs); }},
    {"tune", "Render an ABC tune to a seamless, levelled OGG loop",
     [](CLI::App& c, Args& a) {
       c.add_option("abc", a.in, "The tune (.abc)")->required();
       c.add_option("out", a.out, "The OGG to write")->required();
       c.add_option("--soundfont", a.soundfont, "The General MIDI soundfont")->required();
     },
     [](const Args& a) { bake::BakeTune(a.in, a.out, a.soundfont); }},
    {"effect", "Synthesise a sound effect recipe to a levelled OGG",
     [](CLI::App& c, Args& a) {
       c.add_option("recipe", a.in, "The recipe (.sfx)")->required();
       c.add_option("out", a.out, "The OGG to write")->required();
     },
     [](const Args& a) { bake::BakeEffect(a.in, a.out); }},
    {"icon", "Render the desktop icon's SVG to a square PNG",
     [](CLI::App& c, Args& a) {
       c.add_option("svg", a.in, "The drawing (.svg)")->required();
       c.add_option("out", a.out, "The PNG to write")->required();
       // Optional, and its range is checked in BakeIcon, not by the parser.
       c.add_option("--size", a.size, "Width and height in pixels");
     },
     [](const Args& a) { bake::BakeIcon(a.in, a.out, a.size); }},
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Bakes Kalvette's assets"};
  // Exactly one subcommand has to be given; none, or two, is a parse error.
  app.require_subcommand(1);
  Args args;
  // The options keep references to the fields of args, so args must outlive the parse.
  for (const Command& command : kCommands) command.declare(*app.add_subcommand(command.name, command.help), args);
  // On a parse error or a help request this macro returns from main with CLI11's own exit code,
  // before anything is baked.
  CLI11_PARSE(app, argc, argv);
  try {
    // The parser let just one subcommand through, so one row matches and runs.
    for (const Command& command : kCommands)
      if (app.got_subcommand(command.name)) command.run(args);
  } catch (const std::exception& error) {
    // Catching the exception here also unwinds the stack, so TempDir destructors get to remove
    // their folders after a failed bake.
    std::cerr << "bake: error: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
