// Keeps the sdk library non-empty before its first stand-in lands.
