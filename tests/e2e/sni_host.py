#!/usr/bin/python3
"""A small StatusNotifier tray host on the session bus, doing what a panel does.

  sni_host.py watch READY     be the StatusNotifierWatcher with a host registered; touches
                              READY once the name is owned, then runs until killed
  sni_host.py items           the items registered, one per line
  sni_host.py right-click     as a panel's right click: opens the menu the item handed over
                              (AboutToShow, GetLayout) and prints its visible labels
  sni_host.py choose LABEL    clicks the item of that label in the menu the item handed over
  sni_host.py left-click      as a panel's left click: Activate at the icon
"""
import sys

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
WATCHER_XML = """
<node><interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
</interface></node>"""


def bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def watch(ready):
    items = []
    connection = bus()

    def call(conn, sender, path, interface, method, params, invocation):
        if method == "RegisterStatusNotifierItem":
            service = params.unpack()[0]
            # An item may give its object path instead of its name: then it is the sender's.
            item = sender + service if service.startswith("/") else service
            if item not in items:
                items.append(item)
                conn.emit_signal(None, "/StatusNotifierWatcher", WATCHER,
                                 "StatusNotifierItemRegistered", GLib.Variant("(s)", (item,)))
        invocation.return_value(None)

    def get(conn, sender, path, interface, name):
        return {
            "RegisteredStatusNotifierItems": GLib.Variant("as", items),
            "IsStatusNotifierHostRegistered": GLib.Variant("b", True),
            "ProtocolVersion": GLib.Variant("i", 0),
        }[name]

    info = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML).interfaces[0]
    connection.register_object("/StatusNotifierWatcher", info, call, get, None)

    def owned(*_):
        open(ready, "w").close()

    Gio.bus_own_name_on_connection(connection, WATCHER, Gio.BusNameOwnerFlags.NONE, owned, None)
    GLib.MainLoop().run()


def item():
    reply = bus().call_sync(WATCHER, "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties",
                            "Get", GLib.Variant("(ss)", (WATCHER, "RegisteredStatusNotifierItems")),
                            None, Gio.DBusCallFlags.NONE, 5000, None)
    # The newest item whose program still runs: one that ended leaves its entry behind here.
    for entry in reversed(reply.unpack()[0]):
        service, _, path = entry.partition("/")
        owned = bus().call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                "org.freedesktop.DBus", "NameHasOwner",
                                GLib.Variant("(s)", (service,)), None, Gio.DBusCallFlags.NONE,
                                5000, None).unpack()[0]
        if owned:
            return service, "/" + (path or "StatusNotifierItem")
    sys.exit("no item registered")


def item_property(service, path, name):
    reply = bus().call_sync(service, path, "org.freedesktop.DBus.Properties", "Get",
                            GLib.Variant("(ss)", (ITEM, name)), None, Gio.DBusCallFlags.NONE,
                            5000, None)
    return reply.unpack()[0]


def menu_entries(service, menu):
    """The visible entries of the item's menu as (id, label), the separators left out."""
    b = bus()
    b.call_sync(service, menu, MENU, "AboutToShow", GLib.Variant("(i)", (0,)), None,
                Gio.DBusCallFlags.NONE, 5000, None)
    layout = b.call_sync(service, menu, MENU, "GetLayout",
                         GLib.Variant("(iias)", (0, -1, [])), None, Gio.DBusCallFlags.NONE,
                         5000, None).unpack()[1]
    out = []
    for child in layout[2]:
        ident, props, _ = child
        if props.get("visible", True) and props.get("type") != "separator":
            out.append((ident, props.get("label", "").replace("_", "")))
    return out


def main():
    command = sys.argv[1]
    if command == "watch":
        watch(sys.argv[2])
        return 0
    service, path = item()
    if command == "items":
        print(service + path)
    elif command == "left-click":
        bus().call_sync(service, path, ITEM, "Activate", GLib.Variant("(ii)", (1200, 10)), None,
                        Gio.DBusCallFlags.NONE, 5000, None)
    else:
        menu = item_property(service, path, "Menu")
        entries = menu_entries(service, menu)
        if command == "right-click":
            for _, label in entries:
                print(label)
        elif command == "choose":
            ident = next(i for i, label in entries if label == sys.argv[2])
            bus().call_sync(service, menu, MENU, "Event",
                            GLib.Variant("(isvu)", (ident, "clicked", GLib.Variant("i", 0), 0)),
                            None, Gio.DBusCallFlags.NONE, 5000, None)
    return 0


sys.exit(main())
