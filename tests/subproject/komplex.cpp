// The parent's own library, named as vorlin's komplex target once was.
int parent_value() { return 2; }
