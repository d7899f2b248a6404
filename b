21704 pelmo 6 4
21705 QXcbEventQueue 0 0
21706 QDBusConnection 0 0
