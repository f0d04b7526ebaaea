// The parent's own library. Its target is named komplex, a name that vorlin must leave to its
// parents: vorlin's own targets are vorlin and vorlin_*.
int parent_value() { return 2; }
