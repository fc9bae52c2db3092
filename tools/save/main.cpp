// ropefall-save: look inside a save file, or change one of its entries.
#include <iostream>

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "save_tool.h"

// Takes exactly one subcommand and passes its arguments, still as text, to SaveTool, whose result
// becomes the exit status. The subcommands fill the same strings, as one run carries out one
// command; types, ids and values are checked later, by SaveTool.
int main(int argc, char** argv) {
  rf::Log::SetEcho(false);
  CLI::App app{"Look inside a Ropefall save file, or change one of its entries."};
  app.require_subcommand(1);
  std::string file, type, id, value;
  const std::string typeHelp = "value type: " + rf::SaveTool::TypeNames();

  auto* dump = app.add_subcommand("dump", "print every entry as TYPE ID VALUE, in storage order");
  dump->add_option("FILE", file, "save file")->required();

  auto* set = app.add_subcommand("set", "store VALUE under ID (a missing file is created)");
  set->add_option("FILE", file, "save file")->required();
  set->add_option("TYPE", type, typeHelp)->required();
  set->add_option("ID", id, "entry id, 0 to 65535")->required();
  set->add_option("VALUE", value, "a number, a text, or x,y,z for vector3")->required();

  auto* remove = app.add_subcommand("delete", "remove the entry with ID");
  remove->add_option("FILE", file, "save file")->required();
  remove->add_option("TYPE", type, typeHelp)->required();
  remove->add_option("ID", id, "entry id, 0 to 65535")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp is itself a ParseError, so this handler has to come first; otherwise --help
    // would end as a usage error.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "ropefall-save: " << e.what() << "\nRun with --help for usage.\n";
    return rf::SaveTool::kUsage;
  }

  if (*dump) return rf::SaveTool::Dump(file, std::cout, std::cerr);
  if (*set) return rf::SaveTool::Set(file, type, id, value, std::cout, std::cerr);
  // Parsing fails without a subcommand, so once dump and set are ruled out this can be delete
  // alone.
  return rf::SaveTool::Delete(file, type, id, std::cout, std::cerr);
}
