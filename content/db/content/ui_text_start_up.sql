-- What start-up says when something is wrong with the save.
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('SaveReplaced', '저장 파일을 읽지 못해 새로 시작해요.' || char(10) || '예전 파일은 따로 보관해 두었어요.'),
  ('SaveFailed', '저장 파일에 쓸 수 없어요.' || char(10) || '저장 공간과 쓰기 권한을 확인하고' || char(10) || '다시 켜 주세요.'),
  ('NotSaved', '저장 실패! 저장 공간을 확인해 주세요.'),
  ('StageDamaged', '이 단계의 파일이 손상되었어요.' || char(10) || '게임을 다시 설치해 주세요.'),
  ('ContentDamaged', '게임 파일이 손상되었어요.' || char(10) || '게임을 다시 설치해 주세요.' || char(10) || '저장한 내용은 그대로 남아 있어요.');
