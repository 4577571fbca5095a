#!/usr/bin/env python3
"""Fails on an include of src/ that breaks the layers of docs/architecture.md.

A folder of src/ includes only from itself and from the rows above it:

    runtime, foundation, ecs | engine (side by side: neither includes the other), toolkit, ui, app,
    game, framework, main

and a feature of src/game/ includes another feature only through that feature's api/ folder, except
in the few places listed below that put the game together.

    tools/ci/check_layers.py        from anywhere in the tree; prints each broken include and exits 1
"""

import pathlib
import re
import sys

ROWS = [["runtime"], ["foundation"], ["ecs", "engine"], ["toolkit"], ["ui"], ["app"], ["game"],
        ["framework"], ["main"]]
ROW = {folder: row for row, folders in enumerate(ROWS) for folder in folders}

# Where one game feature may reach past another's api/ folder: (including path, included path) as
# prefixes relative to src/. Each is named in docs/architecture.md.
GAME_EXCEPTIONS = [
    # The game's registrations and its composition root: every feature's types and modules.
    ("game/register_types.cpp", "game/"),
    ("game/register_modules.cpp", "game/"),
    ("game/shell/startup/root_installer.cpp", "game/"),
    # The mission's module installs the mission's views.
    ("game/mission/module/", "game/mission_view/"),
    # The hub's decor systems drive views of the mission.
    ("game/location/systems/", "game/mission_view/"),
    # The offers reuse the bank's filters and item widgets.
    ("game/monetization/offers/", "game/economy/bank/"),
    ("game/monetization/offers/", "game/economy/bank_screen/"),
    # Headers of the shell every feature may read.
    ("game/", "game/shell/startup/client_config.hpp"),
    ("game/", "game/shell/states/"),
    ("game/", "game/shell/widgets/"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def feature(path):
    """The feature of a path under game/ ("game/location/x.cpp" -> "location"), or None."""
    parts = path.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "game" else None


def broken(source, target):
    """Why `source` may not include `target` (both relative to src/), or None."""
    src_folder, dst_folder = source.split("/")[0], target.split("/")[0]
    if dst_folder not in ROW or src_folder not in ROW or src_folder == dst_folder and src_folder != "game":
        return None
    if src_folder != dst_folder:
        if ROW[dst_folder] < ROW[src_folder]:
            return None
        return f"{src_folder}/ may not include {dst_folder}/"
    mine, theirs = feature(source), feature(target)
    if theirs is None or mine == theirs or target.startswith(f"game/{theirs}/api/"):
        return None
    if any(source.startswith(s) and target.startswith(t) for s, t in GAME_EXCEPTIONS):
        return None
    return f"game/{mine or ''} reaches past game/{theirs}/api/"


def main():
    src = pathlib.Path(__file__).resolve().parents[2] / "src"
    failures = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".hpp"):
            continue
        source = path.relative_to(src).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and (why := broken(source, match.group(1))):
                failures.append(f"src/{source}:{number}: {match.group(1)}: {why}")
    for failure in failures:
        print(failure)
    if failures:
        print(f"check_layers: {len(failures)} include(s) break the layers (docs/architecture.md)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
