"""Answers questions about a sway session from `swaymsg -t get_tree` and
`swaymsg -t get_workspaces` (JSON on standard input) for the shell tests.

  workspace-of TITLE   the name of the workspace holding a window titled TITLE
                       (prints nothing when there is none)
  state NAME           "focused", "urgent" or "idle" for workspace NAME
"""
import json
import sys


def windows(node, workspace=None):
    if node.get("type") == "workspace":
        workspace = node.get("name")
    if node.get("type") in ("con", "floating_con") and node.get("pid"):
        yield workspace, node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from windows(child, workspace)


def main():
    question, argument = sys.argv[1], sys.argv[2]
    data = json.load(sys.stdin)
    if question == "workspace-of":
        for workspace, window in windows(data):
            if window.get("name") == argument:
                print(workspace)
                return 0
        return 0
    if question == "state":
        for workspace in data:
            if workspace.get("name") == argument:
                print("focused" if workspace.get("focused") else "urgent" if workspace.get("urgent") else "idle")
                return 0
        print("gone")
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
